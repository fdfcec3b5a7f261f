// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/PngFile.h"
#include <stdexcept>
#include <zlib.h>

namespace {

void putBigEndian(std::string& out, std::uint32_t v)
{
    // Writes the most significant byte first, the order PNG uses for every number.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

void putChunk(std::string& out, const char* type, const std::string& data)
{
    // The length counts only the data, but the CRC covers the four type letters and the data, so
    // both are joined into typed first.
    putBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    putBigEndian(out, static_cast<std::uint32_t>(crc));
}

// Every row starts with filter type 0 (none).
std::string scanlines(int width, int height, int channels, const std::vector<std::uint8_t>& pixels)
{
    std::string raw;
    // Each row is one filter byte and then width times channels bytes; `pixels` must hold height
    // such rows.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * channels;
    raw.reserve((rowBytes + 1) * height);
    for (int y = 0; y < height; ++y) {
        raw.push_back('\0');
        raw.append(reinterpret_cast<const char*>(pixels.data()) + y * rowBytes, rowBytes);
    }
    return raw;
}

std::string compressed(const std::string& raw)
{
    // compressBound gives the largest size deflate can produce, so the buffer is big enough; it is
    // then cut to the size compress2 reports.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
                  static_cast<uLong>(raw.size()), 6) != Z_OK) {
        throw std::runtime_error("cannot compress a picture");
    }
    packed.resize(packedSize);
    return packed;
}

} // namespace

std::string encodePng(int width, int height, int channels, const std::vector<std::uint8_t>& pixels)
{
    // Checked before any bytes are built, so any other count throws without output.
    if (channels != 3 && channels != 4) throw std::invalid_argument("a PNG picture has 3 or 4 channels");
    std::string header;
    putBigEndian(header, static_cast<std::uint32_t>(width));
    putBigEndian(header, static_cast<std::uint32_t>(height));
    const char colourType = channels == 4 ? 6 : 2; // RGBA or RGB
    header += std::string{'\x08', colourType, '\x00', '\x00', '\x00'}; // 8 bits, deflate, no filter set, no interlace

    std::string out("\x89PNG\r\n\x1a\n", 8);
    putChunk(out, "IHDR", header);
    putChunk(out, "IDAT", compressed(scanlines(width, height, channels, pixels)));
    // IEND carries no data, so its chunk is a zero length, the type and the CRC.
    putChunk(out, "IEND", "");
    return out;
}
