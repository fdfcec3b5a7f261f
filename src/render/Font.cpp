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
    glPushAttrib(GL_LIST_BIT);
    glListBase(listBase - firstCode);
    glCallLists(static_cast<GLsizei>(length), GL_UNSIGNED_BYTE, text);
    glPopAttrib();
}

void Font::release() { glDeleteLists(listBase, codeCount); }
