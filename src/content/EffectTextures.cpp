// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/EffectTextures.h"
#include "platform/places.h"
#include <GL/gl.h>
#include <cstdio>
#include "content/DataPaths.h"
#include "content/Mipmaps.h"
#include "content/Picture.h"
#include "content/TextureTable.h"

namespace {

// One row of effectPictures: a BMP path and a pointer to the EffectTextures member that receives
// its GL name, so that one loop can fill every field.
struct EffectPicture {
    const char* path;
    GLuint EffectTextures::*texture;
    bool mipmapped;  // sampled through its mipmaps
    bool repeated;   // wraps in s and t
};

// The bubble and water are sampled without mipmaps, though their full chain is still built; only
// the water wraps.
const EffectPicture effectPictures[] = {
    {"../bin/gfx/menu.bmp", &EffectTextures::menu, true, false},
    {"../bin/gfx/BigGlow3.bmp", &EffectTextures::bigGlow, true, false},
    {"../bin/gfx/Halo3.bmp", &EffectTextures::halo, true, false},
    {"../bin/gfx/HardGlow2.bmp", &EffectTextures::hardGlow, true, false},
    {"../bin/gfx/Streaks4.bmp", &EffectTextures::streaks, true, false},
    {"../bin/gfx/blase.bmp", &EffectTextures::bubble, false, false},
    {"../bin/gfx/water.bmp", &EffectTextures::water, false, true},
};

// Leaves the new texture bound to GL_TEXTURE_2D; the filters are set before the upload.
GLuint makeEffectTexture(const BmpImage& image, const EffectPicture& effect)
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, effect.mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (effect.repeated) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    // The BMP pixels go in as packed 3-byte RGB rows, bottom row first, as buildRgbMipmaps
    // requires.
    buildRgbMipmaps(image.width, image.height, image.pixels.data());
    return texture;
}

// Adds an RGBA picture, bottom row first, as a single linear level; a missing picture
// still takes its entry so that the dial and needle keep their indices.
int addSpeedometerPicture(TextureTable& table, const char* path)
{
    // Four channels are asked for so that the pixels match the GL_RGBA format given to the table.
    std::optional<Picture> picture = loadPicture(path, 4);
    if (!picture) {
        std::fprintf(stderr, "%s: picture missing or unreadable, drawn untextured\n", path);
        return table.add(path, nullptr, 0, 0, GL_RGBA);
    }
    // Loaded rows come top first; flipping them gives the bottom-first order GL takes texture rows
    // in.
    flipVertically(*picture);
    return table.add(path, picture->pixels.data(), picture->width, picture->height, GL_RGBA);
}

}  // namespace

// The reader's error text goes only to stderr; callers just test whether a picture came back.
std::optional<BmpImage> loadBmpImage(const std::string& path)
{
    std::string error;
    std::optional<BmpImage> image = readBmp(platform::readPath(path), error);
    if (!image) std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
    return image;
}

void loadEffectTextures(EffectTextures& effects, TextureTable& table)
{
    for (const EffectPicture& effect : effectPictures) {
        // A picture that fails to load leaves its field at 0, and the loop goes on with the next
        // one.
        if (std::optional<BmpImage> image = loadBmpImage(effect.path)) {
            effects.*effect.texture = makeEffectTexture(*image, effect);
        }
    }
    // The dial is added before the needle, so in an empty table they take entries 0 and 1 in that
    // order.
    effects.tacho = addSpeedometerPicture(table, dataPaths::dialImage);
    effects.needle = addSpeedometerPicture(table, dataPaths::needleImage);
}
