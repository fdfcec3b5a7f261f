// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One-bit glyph bitmaps of the game's font face, rendered at a pixel height.
namespace platform {

struct Glyph {
    int width = 0;
    int rows = 0;
    int left = 0;     // from the pen position to the bitmap's left edge
    int top = 0;      // from the baseline up to the bitmap's top row
    int advance = 0;  // pen movement in pixels
    // Rows bottom-up, each padded to whole bytes, most significant bit leftmost.
    std::vector<std::uint8_t> bits;
};

struct GlyphSet {
    std::vector<Glyph> glyphs; // one per code from firstCode on
    std::string error;         // empty when the face was found and rendered
};

// Renders the codes first..first+count-1 of the regular face (bold from weight 700 on).
GlyphSet renderGlyphs(int pixelHeight, int weight, int firstCode, int count);

} // namespace platform
