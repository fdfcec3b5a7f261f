// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The bytes of a PNG file of 8-bit RGB (3 channels) or RGBA (4 channels) pixels, given
// row by row from the top, tightly packed.
std::string encodePng(int width, int height, int channels, const std::vector<std::uint8_t>& pixels);
