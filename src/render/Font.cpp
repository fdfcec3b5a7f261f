// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/Font.h"
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include "platform/glyphs.h"

namespace {
constexpr int firstCode = 32;
constexpr int codeCount = 96;
constexpr int lastCode = firstCode + codeCount - 1;
constexpr std::size_t textCapacity = 256; // 255 characters and the terminator

// Text lighter than this (luminance of the raster colour, 0..1) is outlined in black.
constexpr float outlinedLuminance = 0.35f;

// Draws `length` characters of `text` through the lists from the current raster position.
void callGlyphs(GLuint listBase, const char* text, std::size_t length)
{
    glPushAttrib(GL_LIST_BIT);
    glListBase(listBase - firstCode);
    glCallLists(static_cast<GLsizei>(length), GL_UNSIGNED_BYTE, text);
    glPopAttrib();
}

// The text's black outline from the current raster position: every glyph grown by one pixel
// all round, drawn once (the same pixels as the glyph drawn at the eight one-pixel offsets).
// The raster position and its colour are put back for the text itself. The current colour is
// set again afterwards: with colour tracking on, glColor also sets the material, which would
// otherwise stay black for the next frame's world.
void drawOutline(GLuint outlineBase, const char* text, std::size_t length)
{
    GLboolean valid = GL_FALSE;
    glGetBooleanv(GL_CURRENT_RASTER_POSITION_VALID, &valid);
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_RASTER_COLOR, colour);
    if (!valid || 0.299f * colour[0] + 0.587f * colour[1] + 0.114f * colour[2] < outlinedLuminance) return;
    GLfloat at[4], current[4];
    glGetFloatv(GL_CURRENT_RASTER_POSITION, at);
    glGetFloatv(GL_CURRENT_COLOR, current);
    glColor4f(0.0f, 0.0f, 0.0f, colour[3]);
    glWindowPos3f(at[0], at[1], at[2]);  // takes the black as the raster colour
    callGlyphs(outlineBase, text, length);
    glColor4fv(colour);
    glWindowPos3f(at[0], at[1], at[2]);
    glColor4fv(current);
}

void compileGlyph(GLuint list, const platform::Glyph& glyph)
{
    glNewList(list, GL_COMPILE);
    glBitmap(glyph.width, glyph.rows, static_cast<GLfloat>(-glyph.left),
             static_cast<GLfloat>(glyph.rows - glyph.top), static_cast<GLfloat>(glyph.advance), 0.0f,
             glyph.bits.empty() ? nullptr : glyph.bits.data());
    glEndList();
}

// The byte holding pixel (x, y) of a bitmap `width` pixels wide, rows padded to whole bytes.
std::size_t byteOf(int width, int x, int y)
{
    return static_cast<std::size_t>(y) * (static_cast<std::size_t>(width + 7) / 8) + static_cast<std::size_t>(x) / 8;
}

std::uint8_t bitOf(int x) { return static_cast<std::uint8_t>(0x80 >> (x % 8)); }

bool bitSet(const platform::Glyph& glyph, int x, int y)
{
    if (x < 0 || y < 0 || x >= glyph.width || y >= glyph.rows) return false;
    return (glyph.bits[byteOf(glyph.width, x, y)] & bitOf(x)) != 0;
}

// The glyph grown by one pixel on every side, its bitmap one pixel further left and down, with
// the same pen movement.
platform::Glyph grown(const platform::Glyph& glyph)
{
    if (glyph.bits.empty()) return glyph;
    platform::Glyph outline = glyph;
    outline.width = glyph.width + 2;
    outline.rows = glyph.rows + 2;
    outline.left = glyph.left - 1;
    outline.top = glyph.top + 1;
    outline.bits.assign(byteOf(outline.width, 0, outline.rows), 0);
    for (int y = 0; y < outline.rows; ++y) {
        for (int x = 0; x < outline.width; ++x) {
            bool near = false;
            for (int dy = -2; dy <= 0; ++dy) {
                for (int dx = -2; dx <= 0; ++dx) near = near || bitSet(glyph, x + dx, y + dy);
            }
            if (near) outline.bits[byteOf(outline.width, x, y)] |= bitOf(x);
        }
    }
    return outline;
}
} // namespace

Font::Font(int height, int weight, int /*quality: glyph bitmaps are one bit deep either way*/)
{
    listBase = glGenLists(codeCount);
    outlineBase_ = glGenLists(codeCount);
    const platform::GlyphSet set = platform::renderGlyphs(std::abs(height), weight, firstCode, codeCount);
    if (!set.error.empty()) {
        std::fprintf(stderr, "Rallodex: %s; text will not be shown\n", set.error.c_str());
        return;
    }
    // Bitmaps are unpacked when the list is compiled; their rows are byte-aligned.
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int k = 0; k < codeCount; ++k) {
        compileGlyph(listBase + k, set.glyphs[k]);
        compileGlyph(outlineBase_ + k, grown(set.glyphs[k]));
        advances_[static_cast<std::size_t>(k)] = set.glyphs[k].advance;
    }
    glPopClientAttrib();
}

void Font::print(const char* format, ...)
{
    if (format == nullptr) {
        return;
    }
    char text[textCapacity];
    va_list arguments;
    va_start(arguments, format);
    const int written = std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    if (written <= 0) {
        return;
    }
    std::size_t length = 0;
    for (; text[length] != '\0'; ++length) {
        const unsigned char c = static_cast<unsigned char>(text[length]);
        if (c < firstCode || c > lastCode) {
            text[length] = '?'; // only the font's own lists may be called
        }
    }
    drawOutline(outlineBase_, text, length);
    callGlyphs(listBase, text, length);
}

int Font::width(const std::string& text) const
{
    int pixels = 0;
    for (const char c : text) {
        const int code = static_cast<unsigned char>(c);
        pixels += advances_[static_cast<std::size_t>(code >= firstCode && code <= lastCode ? code : '?') - firstCode];
    }
    return pixels;
}

void Font::release()
{
    glDeleteLists(listBase, codeCount);
    glDeleteLists(outlineBase_, codeCount);
}
