// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// Reads numbers and names from text held in memory, the way scanf formats do: blanks,
// tabs, carriage returns and line feeds before each item are skipped. Anything
// unexpected throws ScanError, whose text names the line where it was found.
class TextScanner {
public:
    struct ScanError : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    explicit TextScanner(std::string_view text) : text(text) {}

    int32_t readInt();
    double readReal();
    // A token of up to maxLength characters that contain no blank or line break.
    std::string readName(std::size_t maxLength);
    // The next character must be a comma (no blanks before it).
    void expectComma();
    // True when only blanks and line breaks are left.
    bool atEnd();
    // Characters not yet read.
    std::size_t remaining() const { return text.size() - pos; }

    [[noreturn]] void fail(const std::string& what) const;

private:
    void skipSpace();

    std::string_view text;
    std::size_t pos = 0;
};
