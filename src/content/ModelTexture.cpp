#include "content/ModelTexture.h"
#include <IL/il.h>
#include <algorithm>
#include <cstdio>
#include <optional>
#include "content/RgbImage.h"

namespace {

// Scenes authored on Windows name their pictures with backslashes.
std::string localPath(std::string name)
{
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

// The picture as RGB bytes with the top row first, whatever the file's own layout.
std::optional<RgbImage> loadPicture(const std::string& path)
{
    ILuint id = 0;
    ilGenImages(1, &id);
    ilBindImage(id);
    std::optional<RgbImage> image;
    if (ilLoadImage(path.c_str()) && ilConvertImage(IL_RGB, IL_UNSIGNED_BYTE)) {
        image.emplace();
        image->width = ilGetInteger(IL_IMAGE_WIDTH);
        image->height = ilGetInteger(IL_IMAGE_HEIGHT);
        const unsigned char* data = ilGetData();
        image->pixels.assign(data, data + 3 * static_cast<std::size_t>(image->width) * image->height);
        if (ilGetInteger(IL_IMAGE_ORIGIN) == IL_ORIGIN_LOWER_LEFT) flipVertically(*image);
    }
    ilDeleteImages(1, &id);
    return image;
}

}  // namespace

int32_t loadModelTexture(TextureTable& table, const std::string& name)
{
    const int32_t existing = table.find(name);
    if (existing >= 0) return existing;
    std::optional<RgbImage> image = loadPicture(localPath(name));
    if (!image) {
        std::fprintf(stderr, "%s: picture missing or unreadable, drawn untextured\n", name.c_str());
        return table.add(name, nullptr, 0, 0, 0);
    }
    if (name.find("terrain") != std::string::npos) {
        rotateQuarter(*image);
    } else {
        flipVertically(*image);
    }
    return table.add(name, image->pixels.data(), image->width, image->height, 0);
}
