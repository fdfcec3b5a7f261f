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

// The text in black one pixel off in each of the eight directions, from the current raster
// position; the raster position and its colour are put back for the text itself. The current
// colour is set again afterwards: with colour tracking on, glColor also sets the material,
// which would otherwise stay black for the next frame's world.
void drawOutline(GLuint listBase, const char* text, std::size_t length)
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
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) continue;
            glWindowPos3f(at[0] + static_cast<float>(dx), at[1] + static_cast<float>(dy), at[2]);
            callGlyphs(listBase, text, length);
        }
    }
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
} // namespace

Font::Font(int height, int weight, int /*quality: glyph bitmaps are one bit deep either way*/)
{
    listBase = glGenLists(codeCount);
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
    drawOutline(listBase, text, length);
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

void Font::release() { glDeleteLists(listBase, codeCount); }
