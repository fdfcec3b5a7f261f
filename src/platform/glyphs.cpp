// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/glyphs.h"
#include <ft2build.h>
#include FT_FREETYPE_H

namespace platform {

namespace {
// Fixed paths with no search; if the file is missing, the face error below is reported.
constexpr const char* regularFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* boldFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int boldWeight = 700;

Glyph copyGlyph(const FT_GlyphSlot slot)
{
    const FT_Bitmap& bitmap = slot->bitmap;
    Glyph glyph;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.rows = static_cast<int>(bitmap.rows);
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    // The advance is in 26.6 fixed point, so 640 shifts down to 10 pixels.
    glyph.advance = static_cast<int>(slot->advance.x >> 6);
    // Rows are whole bytes: a width of 10 gives 2 bytes, the last 6 bits being padding.
    const int rowBytes = (glyph.width + 7) / 8;
    glyph.bits.resize(static_cast<std::size_t>(rowBytes * glyph.rows));
    for (int row = 0; row < glyph.rows; ++row) {
        // FreeType stores rows top-down; the bitmaps we hand on are bottom-up.
        const unsigned char* source = bitmap.buffer + row * bitmap.pitch;
        std::uint8_t* target = glyph.bits.data() + (glyph.rows - 1 - row) * rowBytes;
        // Copies only the packed bytes of each row, leaving behind any extra bytes of FreeType's
        // padded pitch.
        std::copy(source, source + rowBytes, target);
    }
    return glyph;
}
} // namespace

GlyphSet renderGlyphs(int pixelHeight, int weight, int firstCode, int count)
{
    GlyphSet set;
    const char* path = weight >= boldWeight ? boldFace : regularFace;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        set.error = "font: the font library could not start";
        return set;
    }
    if (FT_New_Face(library, path, 0, &face) != 0 || FT_Set_Pixel_Sizes(face, 0, pixelHeight) != 0) {
        set.error = std::string(path) + ": the font face could not be loaded";
    } else {
        for (int code = firstCode; code < firstCode + count; ++code) {
            const bool rendered =
                FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) == 0 &&
                face->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
            // A code that fails still pushes an empty glyph, so glyph i always belongs to code
            // firstCode + i.
            set.glyphs.push_back(rendered ? copyGlyph(face->glyph) : Glyph{});
        }
    }
    // The face is released before the library that owns it.
    if (face != nullptr) FT_Done_Face(face);
    FT_Done_FreeType(library);
    return set;
}

} // namespace platform
