// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <GL/gl.h>
#include <optional>
#include <string>
#include "content/TextureTable.h"
#include "platform/bmp/bmp.h"

// The textures of the help page, the lens flare, the bubbles, the water and the speedometer.
// A GL name of 0 is a picture that could not be read.
struct EffectTextures {
    GLuint menu = 0;      // the help page
    GLuint bigGlow = 0;   // lens flare parts
    GLuint halo = 0;
    GLuint hardGlow = 0;
    GLuint streaks = 0;
    GLuint bubble = 0;    // particles
    GLuint water = 0;     // the lake, repeated
    int tacho = 0;        // the dial's texture-table entry
    int needle = 0;       // the needle's texture-table entry
};

// The BMP picture at `path`, or none with a one-line message naming the file and fault.
std::optional<BmpImage> loadBmpImage(const std::string& path);

// Creates the help-page, lens-flare and water textures from their BMP pictures (a missing
// picture leaves its field 0) and adds the speedometer dial and needle to `table`, which
// must be empty so that they become entries 0 and 1.
void loadEffectTextures(EffectTextures& effects, TextureTable& table);
