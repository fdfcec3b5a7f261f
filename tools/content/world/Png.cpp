// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/Png.h"

#include <algorithm>
#include <cmath>
#include "PngFile.h"

namespace world {

namespace {

// Clamps to [0, 1] and rounds to the nearest step, so 0.5 becomes lround(127.5) = 128.
std::uint8_t channel(double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }

} // namespace

void Image::set(int x, int y, double r, double g, double b)
{
    // Rows are stored top first, with 3 bytes per pixel, so x and y must lie inside the image.
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 3;
    rgb[at] = channel(r);
    rgb[at + 1] = channel(g);
    rgb[at + 2] = channel(b);
}

std::string encodePng(const Image& image) { return ::encodePng(image.width, image.height, 3, image.rgb); }

} // namespace world
