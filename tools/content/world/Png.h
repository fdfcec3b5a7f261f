// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace world {

// A picture of 8-bit RGB pixels, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    Image(int w, int h) : width(w), height(h), rgb(static_cast<std::size_t>(w) * h * 3, 0) {}
    void set(int x, int y, double r, double g, double b);
};

// The picture as a 24-bit RGB PNG file's bytes.
std::string encodePng(const Image& image);

} // namespace world
