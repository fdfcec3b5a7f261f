// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/Lettering.h"
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include "platform/glyphs.h"

namespace {

// Glyphs are rendered this many times finer than the display and averaged over the
// samples that fall into each picture pixel.
constexpr int fineness = 4;
// Glyphs are rendered for character codes 32 to 127.
constexpr int firstCode = 32;
constexpr int codeCount = 96;

platform::GlyphSet fineGlyphs(const Lettering& lettering)
{
    // The font is rendered at four times the requested height, so size 17 becomes 68 fine pixels.
    // Each width and draw call renders a fresh set.
    platform::GlyphSet set = platform::renderGlyphs(lettering.pixelHeight * fineness, lettering.weight, firstCode, codeCount);
    if (!set.error.empty()) throw std::runtime_error(set.error);
    return set;
}

const platform::Glyph& glyphFor(const platform::GlyphSet& set, char code)
{
    // The unsigned cast keeps bytes of 128 and above positive. Those bytes, and control codes
    // below 32, fall back to '?'.
    const int index = static_cast<unsigned char>(code) - firstCode;
    return set.glyphs.at(index >= 0 && index < codeCount ? index : '?' - firstCode);
}

// Whether the fine sample (column, row counted from the glyph's top row) is inked.
bool inked(const platform::Glyph& glyph, int column, int row)
{
    if (column < 0 || row < 0 || column >= glyph.width || row >= glyph.rows) return false;
    // Bitmap rows are padded to whole bytes with the leftmost pixel in the high bit, and stored
    // bottom row first, so the row index is flipped. For example, width 10 gives 2 bytes per row,
    // and column 9 is bit 6 of the second byte.
    const int rowBytes = (glyph.width + 7) / 8;
    const uint8_t byte = glyph.bits[static_cast<std::size_t>(glyph.rows - 1 - row) * rowBytes + column / 8];
    return (byte >> (7 - column % 8)) & 1;
}

// Paints one glyph whose fine bitmap has its top-left corner at display point (left, top).
void paintGlyph(Image& image, const platform::Glyph& glyph, float left, float top, float rowHeight, const Rgba& colour)
{
    // The glyph's box is in display units. x maps straight to picture columns, while y is divided
    // by rowHeight to give picture rows. Both ranges are clamped to the image.
    const float right = left + static_cast<float>(glyph.width) / fineness;
    const float bottom = top + static_cast<float>(glyph.rows) / fineness;
    const int firstX = std::max(0, static_cast<int>(std::floor(left)));
    const int lastX = std::min(image.width - 1, static_cast<int>(std::ceil(right)));
    const int firstY = std::max(0, static_cast<int>(std::floor(top / rowHeight)));
    const int lastY = std::min(image.height - 1, static_cast<int>(std::ceil(bottom / rowHeight)));
    for (int y = firstY; y <= lastY; ++y) {
        for (int x = firstX; x <= lastX; ++x) {
            int hits = 0;
            // A 4 × 4 grid of sample centres per picture pixel is mapped into the fine bitmap. The
            // share of inked samples becomes the coverage, for example 6 hits give 0.375.
            for (int j = 0; j < fineness; ++j) {
                const float displayY = (static_cast<float>(y) + (j + 0.5f) / fineness) * rowHeight;
                const int row = static_cast<int>(std::floor((displayY - top) * fineness));
                for (int i = 0; i < fineness; ++i) {
                    const float displayX = static_cast<float>(x) + (i + 0.5f) / fineness;
                    hits += inked(glyph, static_cast<int>(std::floor((displayX - left) * fineness)), row);
                }
            }
            image.paint(x, y, colour, static_cast<float>(hits) / (fineness * fineness));
        }
    }
}

}  // namespace

float Lettering::width(const std::string& text) const
{
    const platform::GlyphSet set = fineGlyphs(*this);
    int advance = 0;
    for (char code : text) advance += glyphFor(set, code).advance;
    // Advances are in fine pixels, so dividing by four gives display units.
    return static_cast<float>(advance) / fineness;
}

void Lettering::draw(Image& image, const std::string& text, float x, float baseline, const Rgba& colour) const
{
    const platform::GlyphSet set = fineGlyphs(*this);
    float pen = x;
    for (char code : text) {
        const platform::Glyph& glyph = glyphFor(set, code);
        // The glyph's left bearing and its top above the baseline place its fine bitmap's top-left
        // corner. The pen then moves on by the advance.
        paintGlyph(image, glyph, pen + static_cast<float>(glyph.left) / fineness,
                   baseline - static_cast<float>(glyph.top) / fineness, rowHeight, colour);
        pen += static_cast<float>(glyph.advance) / fineness;
    }
}
