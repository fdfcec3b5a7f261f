// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/bmp/bmp.h"
#include <fstream>
#include <iterator>

namespace {

// A BMP file header is 14 bytes and the info header at least 40; both must be present before any
// field is read.
constexpr std::size_t fileHeaderSize = 14;
constexpr uint32_t infoHeaderSize = 40;

// Fields are little-endian; the top byte is widened to 32 bits before its shift so that it does
// not land in an int's sign bit.
uint32_t read32(const std::vector<unsigned char>& bytes, std::size_t at)
{
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

uint16_t read16(const std::vector<unsigned char>& bytes, std::size_t at)
{
    return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// Checks the headers; on success width, height and the pixel offset are set.
bool readHeaders(const std::vector<unsigned char>& bytes, BmpImage& image, uint32_t& offset,
                 std::string& error)
{
    if (bytes.size() < fileHeaderSize + infoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M') {
        error = "not a BMP file";
        return false;
    }
    // Offsets 10, 14, 18, 22, 26, 28 and 30 hold the pixel offset, info header size, width,
    // height, planes, bits per pixel and compression.
    offset = read32(bytes, 10);
    image.width = static_cast<int32_t>(read32(bytes, 18));
    image.height = static_cast<int32_t>(read32(bytes, 22));
    // The checks run in order and the first one that fails sets error; success relies on error
    // being empty, which readBmp ensures by clearing it.
    if (read32(bytes, 14) < infoHeaderSize || read16(bytes, 26) != 1) {
        error = "unsupported BMP header";
    } else if (read16(bytes, 28) != 24 || read32(bytes, 30) != 0) {
        error = "only uncompressed 24-bit BMP pictures are supported";
    } else if (image.height < 0) {
        error = "top-down BMP pictures are not supported";
    } else if (image.width <= 0 || image.height == 0) {
        error = "picture has no pixels";
    }
    return error.empty();
}

}  // namespace

std::optional<BmpImage> readBmp(const std::string& path, std::string& error)
{
    error.clear();
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open the file";
        return std::nullopt;
    }
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    BmpImage image;
    uint32_t offset = 0;
    if (!readHeaders(bytes, image, offset, error)) return std::nullopt;
    const uint64_t width = static_cast<uint64_t>(image.width);
    // Each row is padded to a multiple of 4 bytes; for example, width 5 needs 15 bytes and is
    // stored in 16.
    const uint64_t rowBytes = (3 * width + 3) / 4 * 4;
    // Computed in 64 bits, so width times height cannot wrap before it is compared with the file
    // size.
    if (offset + rowBytes * static_cast<uint64_t>(image.height) > bytes.size()) {
        error = "file is shorter than its pixels";
        return std::nullopt;
    }
    image.pixels.resize(3 * width * static_cast<uint64_t>(image.height));
    unsigned char* out = image.pixels.data();
    for (int32_t y = 0; y < image.height; ++y) {
        // Rows are read in file order, bottom row first, and copied without their padding.
        const unsigned char* row = bytes.data() + offset + y * rowBytes;
        for (uint64_t x = 0; x < width; ++x, out += 3) {
            // The file stores each pixel as blue, green, red; the bytes are swapped into red,
            // green, blue.
            out[0] = row[3 * x + 2];
            out[1] = row[3 * x + 1];
            out[2] = row[3 * x];
        }
    }
    return image;
}
