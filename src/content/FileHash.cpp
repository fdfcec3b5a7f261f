// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/FileHash.h"
#include <cstdio>
#include <fstream>
#include "platform/places.h"

bool foldFileHash(const std::string& path, uint64_t& hash)
{
    std::ifstream file(platform::readPath(path), std::ios::binary);
    if (!file) return false;
    char buffer[1 << 16];
    // The loop also runs after a last short read, which fails at end of file while gcount still
    // counts the bytes it got.
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        for (std::streamsize i = 0; i < file.gcount(); ++i) {
            // The FNV-1a step: XOR in the byte, then multiply by the 64-bit FNV prime, wrapping
            // modulo 2^64.
            hash = (hash ^ static_cast<unsigned char>(buffer[i])) * 0x100000001b3ull;
        }
    }
    // End of file sets only eof and fail, so a file read to its end returns true.
    return !file.bad();
}

std::string hashDigits(uint64_t hash)
{
    // Sixteen hex digits plus the terminating null.
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return digits;
}
