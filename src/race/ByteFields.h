// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Little-endian fields of the game's binary files, written and read back with every read
// checked against the bytes there are. Depends on nothing of the game; no GL.
#include <cstddef>
#include <cstdint>
#include <string>

// A fault in a file read from outside: what is wrong, as the one-line error says it.
struct FormatError {
    std::string what;
};

class ByteWriter {
public:
    void u8(std::uint8_t v) { bytes += static_cast<char>(v); }
    void u32(std::uint32_t v);
    void i32(int v) { u32(static_cast<std::uint32_t>(v)); }
    void f32(float v);
    void f64(double v);
    // A length (u32) and the text's bytes.
    void text(const std::string& v);

    std::string bytes;  // what is written so far
};

// Reads fields in order; every fault throws a FormatError naming `what` was being read.
class ByteReader {
public:
    explicit ByteReader(const std::string& bytes) : bytes_(bytes) {}

    std::size_t left() const { return bytes_.size() - at_; }
    std::uint8_t u8(const char* what);
    std::uint32_t u32(const char* what);
    int i32(const char* what) { return static_cast<int>(u32(what)); }
    // A float or double that must be a finite number.
    float f32(const char* what);
    double f64(const char* what);
    // `n` raw bytes.
    std::string raw(std::size_t n, const char* what);
    // A text written by ByteWriter::text of at most `longest` printable ASCII characters.
    std::string text(std::size_t longest, const char* what);
    // A count of items of `bytesEach` bytes, no more than the bytes left can hold.
    std::size_t count(std::size_t bytesEach, const char* what);

private:
    void need(std::size_t n, const char* what) const;

    const std::string& bytes_;
    std::size_t at_ = 0;
};
