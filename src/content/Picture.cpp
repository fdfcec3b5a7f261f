// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/Picture.h"
#include "platform/places.h"
#include <IL/il.h>
#include <algorithm>
#include <cstddef>

std::optional<Picture> loadPicture(const std::string& path, int channels)
{
    ILuint id = 0;
    // A fresh library image is bound so the load and the conversion act on it alone. It is deleted
    // whether or not the load succeeded.
    ilGenImages(1, &id);
    ilBindImage(id);
    std::optional<Picture> picture;
    // Any channel count but 4 converts to RGB. The path passes through platform::readPath first.
    if (ilLoadImage(platform::readPath(path).c_str()) && ilConvertImage(channels == 4 ? IL_RGBA : IL_RGB, IL_UNSIGNED_BYTE)) {
        picture.emplace();
        picture->width = ilGetInteger(IL_IMAGE_WIDTH);
        picture->height = ilGetInteger(IL_IMAGE_HEIGHT);
        picture->channels = channels;
        const unsigned char* data = ilGetData();
        picture->pixels.assign(data, data + static_cast<std::size_t>(channels) * picture->width * picture->height);
        if (ilGetInteger(IL_IMAGE_ORIGIN) == IL_ORIGIN_LOWER_LEFT) flipVertically(*picture);
    }
    ilDeleteImages(1, &id);
    return picture;
}

void flipVertically(Picture& picture)
{
    const long rowBytes = static_cast<long>(picture.channels) * picture.width;
    auto row = [&](int y) { return picture.pixels.begin() + y * rowBytes; };
    // Rows swap from the outside in. With 5 rows, row 0 swaps with 4 and row 1 with 3, and row 2
    // stays.
    for (int top = 0, bottom = picture.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(row(top), row(top + 1), row(bottom));
    }
}

void rotateQuarter(Picture& picture)
{
    const std::size_t channels = static_cast<std::size_t>(picture.channels);
    const int newWidth = picture.height;
    const int newHeight = picture.width;
    // Each new pixel reads one elsewhere in the old picture, so the turn needs a second buffer. A
    // 4 wide, 2 high picture becomes 2 wide, 4 high, with new row 1, column 0 taking old row 1,
    // column 1.
    std::vector<unsigned char> turned(picture.pixels.size());
    for (int r = 0; r < newHeight; ++r) {
        for (int c = 0; c < newWidth; ++c) {
            const std::size_t from = channels * (static_cast<std::size_t>(picture.height - 1 - c) * picture.width + r);
            const std::size_t to = channels * (static_cast<std::size_t>(r) * newWidth + c);
            std::copy_n(picture.pixels.begin() + static_cast<long>(from), channels,
                        turned.begin() + static_cast<long>(to));
        }
    }
    picture.width = newWidth;
    picture.height = newHeight;
    picture.pixels = std::move(turned);
}
