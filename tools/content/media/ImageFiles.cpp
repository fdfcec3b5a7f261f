/*
 * Turns an Image into the bytes of a 24-bit BMP or an 8-bit RGBA PNG and writes them with
 * writeFileAtomically. Both formats share toByte, which limits each channel with clamp01 and
 * rounds it to 0..255. The BMP path lays out fixed headers and then padded rows, bottom to top.
 * The PNG path builds filtered scanlines and deflates them at zlib's best compression. It then
 * wraps the header, the data and the end marker in chunks with big-endian lengths and CRCs.
 */
#include "media/ImageFiles.h"
#include <zlib.h>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include "world/AtomicFile.h"

namespace {

unsigned char toByte(float channel)
{
    return static_cast<unsigned char>(std::lround(clamp01(channel) * 255.0f));
}

void putLittle32(std::string& bytes, uint32_t value)
{
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

void putBig32(std::string& bytes, uint32_t value)
{
    // Most significant byte first, for PNG lengths, sizes and CRCs.
    for (int i = 3; i >= 0; --i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

std::string bmpBytes(const Image& image)
{
    // Rows pad to four bytes: width 3 gives 9 bytes, padded to 12.
    const uint32_t rowBytes = (3 * image.width + 3) / 4 * 4;
    const uint32_t pixelBytes = rowBytes * image.height;
    std::string bytes = "BM";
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
    // Bottom row first, as a positive BMP height requires.
    for (int y = image.height - 1; y >= 0; --y) {
        const std::size_t rowStart = bytes.size();
        for (int x = 0; x < image.width; ++x) {
            const Rgba& pixel = image.at(x, y);
            bytes.push_back(static_cast<char>(toByte(pixel.b)));
            bytes.push_back(static_cast<char>(toByte(pixel.g)));
            bytes.push_back(static_cast<char>(toByte(pixel.r)));
        }
        bytes.resize(rowStart + rowBytes, '\0');
    }
    return bytes;
}

void putPngChunk(std::string& png, const char* type, const std::string& data)
{
    putBig32(png, static_cast<uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    png += typed;
    // The CRC runs over type and data, not over the length.
    putBig32(png, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()),
                                               static_cast<uInt>(typed.size()))));
}

// Every row starts with filter type 0 (none).
std::string pngScanlines(const Image& image)
{
    std::string rows;
    // Each row takes one filter byte and four bytes per pixel.
    rows.reserve(static_cast<std::size_t>(image.height) * (1 + 4 * image.width));
    for (int y = 0; y < image.height; ++y) {
        rows.push_back('\0');
        for (int x = 0; x < image.width; ++x) {
            const Rgba& pixel = image.at(x, y);
            for (float channel : {pixel.r, pixel.g, pixel.b, pixel.a}) rows.push_back(static_cast<char>(toByte(channel)));
        }
    }
    return rows;
}

std::string compressed(const std::string& data)
{
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::string packed(size, '\0');
    // Z_BEST_COMPRESSION trades time for size; a failure throws instead of returning partial data.
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
                  static_cast<uLong>(data.size()), Z_BEST_COMPRESSION) != Z_OK) {
        throw std::runtime_error("picture data could not be compressed");
    }
    packed.resize(size);
    return packed;
}

std::string pngBytes(const Image& image)
{
    std::string header;
    putBig32(header, image.width);
    putBig32(header, image.height);
    // The explicit length 5 keeps the embedded zero bytes, which a plain literal would stop at.
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter set, no interlace
    // The eight-byte PNG signature has no zero byte, so the plain literal copies it whole.
    std::string png = "\x89PNG\r\n\x1a\n";
    putPngChunk(png, "IHDR", header);
    putPngChunk(png, "IDAT", compressed(pngScanlines(image)));
    putPngChunk(png, "IEND", "");
    return png;
}

}  // namespace

void writeBmp(const std::filesystem::path& path, const Image& image)
{
    writeFileAtomically(path, bmpBytes(image));
}

void writePng(const std::filesystem::path& path, const Image& image)
{
    writeFileAtomically(path, pngBytes(image));
}
