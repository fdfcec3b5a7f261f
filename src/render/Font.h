// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <GL/gl.h>
#include <array>
#include <string>

// A bitmap font: one display list per character code 32..127, drawn at the current raster position.
class Font {
public:
    // height: negative for a character height in pixels; weight 400 normal, 700 and up bold;
    // quality 3 for plain, 4 for smoothed glyphs (bitmaps are one bit deep either way).
    Font(int height, int weight, int quality);

    // Formats like printf and draws the text; longer than 255 characters is cut there,
    // a byte outside 32..127 draws as '?'. Light text gets a one-pixel black outline, so it
    // stays legible over a bright sky; dark text is drawn as it is.
    void print(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void release();
    // The text's width in pixels as print draws it.
    int width(const std::string& text) const;

    GLuint listBase = 0;

private:
    std::array<int, 96> advances_{};  // pen movement of each character 32..127, pixels
    GLuint outlineBase_ = 0;          // lists of the glyphs grown by a pixel, for the outline
};
