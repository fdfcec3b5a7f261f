#include "content/EffectTextures.h"
#include <GL/gl.h>
#include <cstdio>
#include "app/Game.h"
#include "content/DataPaths.h"
#include "content/Mipmaps.h"
#include "content/Picture.h"
#include "content/TextureTable.h"

namespace {

struct EffectPicture {
    const char* path;
    GLuint Game::*texture;
    bool mipmapped;  // sampled through its mipmaps
    bool repeated;   // wraps in s and t
};

const EffectPicture effectPictures[] = {
    {"../bin/gfx/menu.bmp", &Game::menuTexture, true, false},
    {"../bin/gfx/BigGlow3.bmp", &Game::bigGlowTexture, true, false},
    {"../bin/gfx/Halo3.bmp", &Game::haloTexture, true, false},
    {"../bin/gfx/HardGlow2.bmp", &Game::hardGlowTexture, true, false},
    {"../bin/gfx/Streaks4.bmp", &Game::streaksTexture, true, false},
    {"../bin/gfx/blase.bmp", &Game::bubbleTexture, false, false},
    {"../bin/gfx/water.bmp", &Game::waterTexture, false, true},
};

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
    buildRgbMipmaps(image.width, image.height, image.pixels.data());
    return texture;
}

// Adds an RGBA picture, bottom row first, as a single linear level; a missing picture
// still takes its entry so that the dial and needle keep their indices.
int addSpeedometerPicture(TextureTable& table, const char* path)
{
    std::optional<Picture> picture = loadPicture(path, 4);
    if (!picture) {
        std::fprintf(stderr, "%s: picture missing or unreadable, drawn untextured\n", path);
        return table.add(path, nullptr, 0, 0, GL_RGBA);
    }
    flipVertically(*picture);
    return table.add(path, picture->pixels.data(), picture->width, picture->height, GL_RGBA);
}

}  // namespace

std::optional<BmpImage> loadBmpImage(const std::string& path)
{
    std::string error;
    std::optional<BmpImage> image = readBmp(path, error);
    if (!image) std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
    return image;
}

void loadEffectTextures(Game& game)
{
    for (const EffectPicture& effect : effectPictures) {
        if (std::optional<BmpImage> image = loadBmpImage(effect.path)) {
            game.*effect.texture = makeEffectTexture(*image, effect);
        }
    }
    game.tachoTexture = addSpeedometerPicture(*game.textureTable, dataPaths::dialImage);
    game.needleTexture = addSpeedometerPicture(*game.textureTable, dataPaths::needleImage);
}
