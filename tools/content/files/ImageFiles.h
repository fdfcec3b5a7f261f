// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include "pictures/Image.h"

// Both write through a temporary beside the file and throw std::runtime_error naming the
// file when that fails.

// An uncompressed 24-bit BMP, bottom row first; alpha is dropped.
void writeBmp(const std::filesystem::path& path, const Image& image);

// An 8-bit RGBA PNG.
void writePng(const std::filesystem::path& path, const Image& image);

// An 8-bit RGB PNG; alpha is dropped.
void writeOpaquePng(const std::filesystem::path& path, const Image& image);
