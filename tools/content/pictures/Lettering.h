// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include "pictures/Image.h"

// Smooth lettering in the game's font face, for pictures that the game shows stretched:
// positions and sizes are in display units, and one picture row spans `rowHeight` display
// units (1 when the picture is shown at its own size).
struct Lettering {
    int pixelHeight = 16;  // of the font, in display units
    int weight = 400;      // 700 and above: bold
    float rowHeight = 1.0f;

    // Width of the text in display units.
    float width(const std::string& text) const;

    // Paints the text with its baseline starting at (x, baseline). Throws
    // std::runtime_error when the font face cannot be loaded.
    void draw(Image& image, const std::string& text, float x, float baseline, const Rgba& colour) const;
};
