// SPDX-License-Identifier: GPL-3.0-or-later
#include "race/ByteFields.h"
#include <cmath>
#include <cstring>

// Each value goes out lowest byte first, whatever the host's byte order: 0x01020304 is written as
// 04 03 02 01.
void ByteWriter::u32(std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((v >> (8 * i)) & 0xff);
}

void ByteWriter::f32(float v)
{
    std::uint32_t bits = 0;
    // The float's bit pattern is copied, not converted. NaN and infinity are written as they are,
    // and ByteReader::f32 rejects them when reading.
    std::memcpy(&bits, &v, 4);
    u32(bits);
}

void ByteWriter::f64(double v)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, 8);
    // The low word is written first, then the high word. ByteReader::f64 reads the two u32 back in
    // that same order.
    u32(static_cast<std::uint32_t>(bits));
    u32(static_cast<std::uint32_t>(bits >> 32));
}

void ByteWriter::text(const std::string& v)
{
    u32(static_cast<std::uint32_t>(v.size()));
    bytes += v;
}

// Only checks and never consumes. Each reader moves at_ forward only after this passes, so at_
// never passes the end and left() cannot wrap.
void ByteReader::need(std::size_t n, const char* what) const
{
    if (left() < n) throw FormatError{std::string("the file ends inside ") + what};
}

std::uint8_t ByteReader::u8(const char* what)
{
    need(1, what);
    return static_cast<std::uint8_t>(bytes_[at_++]);
}

std::uint32_t ByteReader::u32(const char* what)
{
    need(4, what);
    std::uint32_t v = 0;
    // Each byte goes through unsigned char first. Otherwise a byte above 0x7f, negative as a
    // signed char, would sign-extend into the upper bits.
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[at_ + i])) << (8 * i);
    at_ += 4;
    return v;
}

float ByteReader::f32(const char* what)
{
    const std::uint32_t bits = u32(what);
    float v = 0.0f;
    std::memcpy(&v, &bits, 4);
    if (!std::isfinite(v)) throw FormatError{std::string(what) + " holds a value that is not a number"};
    return v;
}

double ByteReader::f64(const char* what)
{
    // The low half is read in its own statement because the two operands of | are unsequenced. In
    // one expression, the high word could be read first.
    const std::uint64_t low = u32(what);
    const std::uint64_t bits = low | static_cast<std::uint64_t>(u32(what)) << 32;
    double v = 0.0;
    std::memcpy(&v, &bits, 8);
    if (!std::isfinite(v)) throw FormatError{std::string(what) + " is not a number"};
    return v;
}

std::string ByteReader::raw(std::size_t n, const char* what)
{
    need(n, what);
    at_ += n;
    // at_ has already moved forward, so the field starts at at_ - n.
    return bytes_.substr(at_ - n, n);
}

std::string ByteReader::text(std::size_t longest, const char* what)
{
    const std::uint32_t length = u32(what);
    // The length is checked before raw() is called, so an oversized length gets its own message
    // instead of "the file ends inside".
    if (length > longest) {
        throw FormatError{std::string(what) + " is " + std::to_string(length) + " bytes long, more than " +
                          std::to_string(longest)};
    }
    std::string v = raw(length, what);
    for (const char c : v) {
        if (c < 0x20 || c > 0x7e) throw FormatError{std::string(what) + " holds a byte that is not printable text"};
    }
    return v;
}

std::size_t ByteReader::count(std::size_t bytesEach, const char* what)
{
    const std::uint32_t n = u32(what);
    // Dividing left() instead of multiplying n keeps the check from overflowing. With 300 bytes
    // left and 160-byte items, any n above 1 fails.
    if (n > left() / bytesEach) {
        throw FormatError{std::string(what) + " is " + std::to_string(n) + ", more than the file holds"};
    }
    return n;
}
