// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ImageFiles.h"
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>
#include "files/PngFile.h"
#include "files/AtomicFile.h"

namespace {

// Scales the channel, limited by clamp01, to 0..255 and rounds to nearest: 0.5 gives 127.5, which
// lround makes 128.
unsigned char toByte(float channel)
{
    return static_cast<unsigned char>(std::lround(clamp01(channel) * 255.0f));
}

// Appends the value least significant byte first, as BMP headers store numbers.
void putLittle32(std::string& bytes, uint32_t value)
{
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

std::string bmpBytes(const Image& image)
{
    // Each BMP row is padded to a multiple of four bytes: width 5 needs 15 bytes, rounded up to
    // 16.
    const uint32_t rowBytes = (3 * image.width + 3) / 4 * 4;
    const uint32_t pixelBytes = rowBytes * image.height;
    std::string bytes = "BM";
    // The file size counts the 54 header bytes (14 for the file header, 40 for the info header)
    // plus the padded pixels.
    putLittle32(bytes, 54 + pixelBytes);
    putLittle32(bytes, 0);
    putLittle32(bytes, 54);
    putLittle32(bytes, 40);
    putLittle32(bytes, image.width);
    putLittle32(bytes, image.height);
    putLittle32(bytes, 1 | (24 << 16));  // one plane, 24 bits a pixel
    putLittle32(bytes, 0);               // uncompressed
    putLittle32(bytes, pixelBytes);
    putLittle32(bytes, 2835);  // 72 dots an inch, both ways
    putLittle32(bytes, 2835);
    putLittle32(bytes, 0);
    putLittle32(bytes, 0);
    // A positive height in the header means rows run bottom to top, so the picture's last row is
    // written first.
    for (int y = image.height - 1; y >= 0; --y) {
        const std::size_t rowStart = bytes.size();
        for (int x = 0; x < image.width; ++x) {
            const Rgba& pixel = image.at(x, y);
            // BMP stores the channels as blue, green, red.
            bytes.push_back(static_cast<char>(toByte(pixel.b)));
            bytes.push_back(static_cast<char>(toByte(pixel.g)));
            bytes.push_back(static_cast<char>(toByte(pixel.r)));
        }
        // Pads the row with zero bytes up to rowBytes.
        bytes.resize(rowStart + rowBytes, '\0');
    }
    return bytes;
}

// The picture as packed RGB (3 channels) or RGBA (4) bytes, rows from the top.
std::vector<uint8_t> packedBytes(const Image& image, int channels)
{
    std::vector<uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(image.height) * image.width * channels);
    for (const Rgba& pixel : image.pixels) {
        const float values[] = {pixel.r, pixel.g, pixel.b, pixel.a};
        // Takes the first `channels` of r, g, b, a, so 3 channels leave alpha out.
        for (int c = 0; c < channels; ++c) bytes.push_back(toByte(values[c]));
    }
    return bytes;
}

}  // namespace

void writeBmp(const std::filesystem::path& path, const Image& image)
{
    writeFileAtomically(path, bmpBytes(image));
}

void writePng(const std::filesystem::path& path, const Image& image)
{
    writeFileAtomically(path, encodePng(image.width, image.height, 4, packedBytes(image, 4)));
}

void writeOpaquePng(const std::filesystem::path& path, const Image& image)
{
    writeFileAtomically(path, encodePng(image.width, image.height, 3, packedBytes(image, 3)));
}
