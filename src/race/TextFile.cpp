// SPDX-License-Identifier: GPL-3.0-or-later
#include "race/TextFile.h"
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

bool readTextFile(const std::string& path, std::string& text, std::string& error, std::size_t limit)
{
    // The deleter closes the file on every return path; a null handle from a failed open skips
    // straight to the error below.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    text.clear();
    if (file) {
        char buffer[4096];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
            text.append(buffer, n);
            // The limit is checked after each chunk, so up to one buffer past it is read before
            // the file is rejected.
            if (text.size() > limit) {
                error = path + ": too large (over " + std::to_string(limit) + " bytes)";
                text.clear();
                return false;
            }
        }
        // fread returning 0 means either end of file or an error; ferror tells the two apart.
        if (std::ferror(file.get()) == 0) return true;
    }
    // Reached when the open fails or a read fails, with errno from that failing call.
    error = path + ": cannot read (" + std::strerror(errno) + ")";
    return false;
}
