// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A picture read from a BMP file: width x height pixels of red, green, blue bytes,
// bottom row first, rows packed without gaps.
struct BmpImage {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<unsigned char> pixels;
};

// Reads an uncompressed 24-bit BMP stored bottom-up. Any other file gives no picture and
// a short description of the fault in `error`.
std::optional<BmpImage> readBmp(const std::string& path, std::string& error);
