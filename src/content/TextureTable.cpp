// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/TextureTable.h"
#include <GL/gl.h>
#include <cstdio>
#include "content/DataPaths.h"
#include "content/Mipmaps.h"

int32_t TextureTable::find(const std::string& name) const
{
    // A linear search over at most 128 names.
    for (int32_t i = 0; i < count; ++i) {
        if (names[i] == name) return i;
    }
    return -1;
}

int32_t TextureTable::add(const std::string& name, const unsigned char* pixels, int width,
                          int height, int format)
{
    const int32_t existing = find(name);
    // A repeated name returns the existing entry; the new pixels, size and format are ignored.
    if (existing >= 0) return existing;
    // When the table is full the name is not stored, so a later add of the same name fails again
    // with the same message.
    if (count >= capacity) {
        std::fprintf(stderr, "%s: texture not loaded, the texture table is full (%d entries)\n",
                     name.c_str(), capacity);
        return -1;
    }
    names[count] = name;
    // With pictures off, no GL call is made and the entry's GL name is 0.
    if (!pictures) {
        glNames[count] = 0;
        return count++;
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glNames[count] = texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    // This mipmapped minification stays for format 0; upload replaces it for other formats.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // With null pixels the texture object exists but holds no image.
    if (pixels != nullptr) upload(pixels, width, height, format);
    return count++;
}

void TextureTable::upload(const unsigned char* pixels, int width, int height, int format)
{
    if (format == 0) {
        buildRgbMipmaps(width, height, pixels);
        return;
    }
    // A single level needs a non-mipmap filter, or GL treats the texture as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Single pictures are overlays drawn once, never tiled: clamped, their linear filtering
    // does not pull the opposite edge's pixels in along the border.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The same value serves as internal and pixel format, so GL_RGBA data is stored as GL_RGBA.
    glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, static_cast<GLenum>(format), GL_UNSIGNED_BYTE,
                 pixels);
}

namespace {

bool isSpeedometerPicture(const std::string& name)
{
    // The dial and needle keep the filters set by add and upload whatever the filter settings.
    return name == dataPaths::dialImage || name == dataPaths::needleImage;
}

void setMagnification(int magnificationMode)
{
    // Any other mode leaves magnification as it was.
    if (magnificationMode == 0) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    if (magnificationMode == 1) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void setMinification(int magnificationMode, int mipmapMode)
{
    GLint filter = 0;
    switch (mipmapMode) {
    // With mipmaps off, minification follows the magnification mode, so modes 0 and 0 give nearest
    // filtering both ways.
    case 0: filter = magnificationMode == 0 ? GL_NEAREST : GL_LINEAR; break;
    case 1: filter = GL_NEAREST_MIPMAP_NEAREST; break;
    case 2: filter = GL_LINEAR_MIPMAP_LINEAR; break;
    default: return;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
}

}  // namespace

void TextureTable::sampleNearestLevel(int32_t index) const
{
    // `index` must be one returned by add or find; it is not checked.
    glBindTexture(GL_TEXTURE_2D, glNames[size_t(index)]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void TextureTable::applyFilter(int magnificationMode, int mipmapMode) const
{
    for (int32_t i = 0; i < count; ++i) {
        if (isSpeedometerPicture(names[i])) continue;
        // Each entry is bound in turn, so the last one filtered stays bound afterwards.
        glBindTexture(GL_TEXTURE_2D, glNames[i]);
        setMagnification(magnificationMode);
        setMinification(magnificationMode, mipmapMode);
    }
}
