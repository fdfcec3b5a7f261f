// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "harness/GlContext.h"

// A fresh folder per test for the files it writes.
inline std::filesystem::path scratchFolder()
{
    // The folder is TempDir/rallodex_content/<suite>.<test>, for example
    // CacheTest.WritesTheByteExactFormat. Removing it first keeps files from an earlier run of the
    // same test out of this one.
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    auto folder = std::filesystem::path(testing::TempDir()) / "rallodex_content" /
                  (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

inline std::string readText(const std::filesystem::path& path)
{
    // Binary mode keeps "\r\r\n" line ends byte for byte, which the cache tests compare exactly. A
    // file that cannot be opened reads as an empty string.
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

inline void writeText(const std::filesystem::path& path, const std::string& text)
{
    // The temporary stream is destroyed at the end of the statement, so the file is closed and
    // flushed before a following read.
    std::ofstream(path, std::ios::binary) << text;
}

// An uncompressed 24-bit BMP, bottom row first; `colour(x, y)` gives r, g, b of the pixel
// in column x of row y counted from the top.
inline void writeBmp(const std::filesystem::path& path, int width, int height,
                     const std::function<std::vector<uint8_t>(int, int)>& colour)
{
    // Each row is padded to a multiple of four bytes. Width 4 needs 12 bytes and stays 12; width 5
    // needs 15 and becomes 16.
    const int rowBytes = (3 * width + 3) / 4 * 4;
    // The 54 bytes are the 14-byte file header and the 40-byte info header. The zero fill leaves
    // compression and the other header fields at zero.
    std::vector<uint8_t> file(54 + static_cast<std::size_t>(rowBytes) * height, 0);
    // Writes v little-endian into four bytes starting at `at`.
    auto put32 = [&](std::size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) file[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, static_cast<uint32_t>(file.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(width));
    put32(22, static_cast<uint32_t>(height));
    file[26] = 1;
    file[28] = 24;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // File row y holds image row height - 1 - y. With height 2, file row 0 asks for
            // colour(x, 1).
            const std::vector<uint8_t> rgb = colour(x, height - 1 - y);
            uint8_t* p = &file[54 + static_cast<std::size_t>(y) * rowBytes + 3 * x];
            // Each pixel is stored blue, green, red, so the r, g, b triple is written in reverse.
            p[0] = rgb[2];
            p[1] = rgb[1];
            p[2] = rgb[0];
        }
    }
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()),
                                                static_cast<std::streamsize>(file.size()));
}

