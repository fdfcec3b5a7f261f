/*
 * Reorders the pixels of packed three-byte pictures. flipVertically swaps whole rows from the
 * outside in. rotateQuarter copies each pixel into a new buffer at its turned place, then swaps
 * width and height.
 */
#include "content/RgbImage.h"
#include <algorithm>
#include <cstddef>

void flipVertically(RgbImage& image)
{
    const std::size_t rowBytes = 3 * static_cast<std::size_t>(image.width);
    for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(image.pixels.begin() + static_cast<long>(top * rowBytes),
                         image.pixels.begin() + static_cast<long>((top + 1) * rowBytes),
                         image.pixels.begin() + static_cast<long>(bottom * rowBytes));
    }
}

void rotateQuarter(RgbImage& image)
{
    const int newWidth = image.height;
    const int newHeight = image.width;
    std::vector<unsigned char> turned(image.pixels.size());
    for (int r = 0; r < newHeight; ++r) {
        for (int c = 0; c < newWidth; ++c) {
            // Example: a 3 wide, 2 high image turns to 2 wide, 3 high; new row 2, column 1 takes
            // old row 0, column 2.
            const std::size_t from = 3 * (static_cast<std::size_t>(image.height - 1 - c) * image.width + r);
            const std::size_t to = 3 * (static_cast<std::size_t>(r) * newWidth + c);
            std::copy_n(image.pixels.begin() + static_cast<long>(from), 3, turned.begin() + static_cast<long>(to));
        }
    }
    image.width = newWidth;
    image.height = newHeight;
    image.pixels = std::move(turned);
}
