// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/WaveFile.h"
#include <fstream>
#include <iterator>

namespace {

// Assembles count bytes from the highest one down, least significant first in the file. For
// example, bytes 0x44 0xAC give 0xAC44, which is 44100. The caller must make sure at + count lies
// within bytes.
std::uint32_t readLittle(const std::string& bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

void putLittle(std::string& bytes, std::uint32_t value, int count)
{
    // Writes the low byte first, the mirror of readLittle.
    for (int i = 0; i < count; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Checks the format chunk at `at` of `size` bytes: PCM, one channel, 16 bits, a sane rate.
std::string checkFormat(const std::string& bytes, std::size_t at, std::uint32_t size, int& rate)
{
    // Bytes at + 0 to at + 15 are read below. readChunks has already checked that the chunk fits
    // the file, so this size check keeps those reads in range.
    if (size < 16) return "its format chunk is too short";
    if (readLittle(bytes, at, 2) != 1) return "it is not plain PCM";
    if (readLittle(bytes, at + 2, 2) != 1) return "it is not mono";
    if (readLittle(bytes, at + 14, 2) != 16) return "its samples are not 16-bit";
    const std::uint32_t frames = readLittle(bytes, at + 4, 4);
    if (frames < 8000 || frames > 192000) return "its sample rate is not one of 8 to 192 kHz";
    rate = static_cast<int>(frames);
    return {};
}

// Walks the chunks after the RIFF header; the format chunk must come before the data.
std::string readChunks(const std::string& bytes, WaveSound& sound)
{
    // Starts past the 12-byte header: "RIFF", its size, then "WAVE".
    std::size_t at = 12;
    int rate = 0;
    while (at + 8 <= bytes.size()) {
        const std::string id = bytes.substr(at, 4);
        const std::uint32_t size = readLittle(bytes, at + 4, 4);
        at += 8;
        // The check is written as bytes.size() - at and not at + size, so a huge size cannot wrap
        // around. The loop condition makes sure at never exceeds bytes.size().
        if (size > bytes.size() - at) return "it is truncated (a chunk runs past its end)";
        if (id == "fmt ") {
            if (std::string error = checkFormat(bytes, at, size, rate); !error.empty()) return error;
        } else if (id == "data") {
            if (rate == 0) return "its sound data comes before its format";
            // Frames are size / 2; an odd trailing byte is dropped.
            if (size / 2 > longestWaveFrames) return "it is longer than any sound of the game";
            if (size < 2) return "it holds no sound";
            sound.samples.resize(size / 2);
            for (std::size_t i = 0; i < sound.samples.size(); ++i) {
                sound.samples[i] = static_cast<std::int16_t>(readLittle(bytes, at + 2 * i, 2));
            }
            sound.rate = rate;
            return {};
        }
        // Chunks are padded to an even length. If the padding runs past the end, the loop
        // condition simply ends the walk.
        at += size + (size & 1);
    }
    // Running off the end tells the two failures apart by whether a format chunk was seen.
    return rate == 0 ? "it has no format chunk" : "it has no sound data";
}

} // namespace

std::string parseWave(const std::string& name, const std::string& bytes, WaveSound& sound)
{
    // The sound is cleared at the start and again on failure, so a failed parse never leaves
    // partial samples behind.
    sound = WaveSound{};
    std::string error;
    // The size test comes first because compare at position 8 on a shorter string would throw. An
    // empty file gets its own message.
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        error = bytes.empty() ? "it is empty" : "it is not a WAVE file";
    } else {
        error = readChunks(bytes, sound);
    }
    if (error.empty()) return {};
    sound = WaveSound{};
    return "sound file " + name + ": " + error;
}

std::string readWave(const std::string& path, WaveSound& sound)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        sound = WaveSound{};
        return "sound file " + path + ": it cannot be opened";
    }
    // Reads the whole file into memory before parsing.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return parseWave(path, bytes, sound);
}

std::string encodeWave(const WaveSound& sound)
{
    // 36 counts "WAVE" (4 bytes), the 24-byte format chunk and the 8-byte data header. The RIFF
    // size excludes its first 8 bytes.
    const auto dataBytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
    std::string bytes = "RIFF";
    putLittle(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    putLittle(bytes, 16, 4);
    putLittle(bytes, 1, 2);  // PCM
    putLittle(bytes, 1, 2);  // mono
    putLittle(bytes, static_cast<std::uint32_t>(sound.rate), 4);
    // Byte rate and block align follow from one channel of 2-byte samples.
    putLittle(bytes, static_cast<std::uint32_t>(sound.rate) * 2, 4);
    putLittle(bytes, 2, 2);
    putLittle(bytes, 16, 2);
    bytes += "data";
    putLittle(bytes, dataBytes, 4);
    // Casting to uint16 keeps a negative sample's two's-complement bits, which readLittle's cast
    // back to int16 restores.
    for (std::int16_t sample : sound.samples) putLittle(bytes, static_cast<std::uint16_t>(sample), 2);
    return bytes;
}
