// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/TextScanner.h"
#include <algorithm>
#include <charconv>

namespace {

bool isSpace(char c)
{
    // Only these four characters count as blanks, so a form feed or vertical tab becomes part of a
    // name, and a number cannot be read from it.
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

void TextScanner::skipSpace()
{
    while (pos < text.size() && isSpace(text[pos])) ++pos;
}

void TextScanner::fail(const std::string& what) const
{
    // Counts the line feeds before pos and adds one, so an error just after a line break is
    // reported on the next line; this linear count is only paid when a read fails.
    const long line = 1 + std::count(text.begin(), text.begin() + static_cast<long>(pos), '\n');
    throw ScanError("line " + std::to_string(line) + ": " + what);
}

int32_t TextScanner::readInt()
{
    skipSpace();
    int32_t value = 0;
    // from_chars takes no leading plus sign and stops at the first character it cannot use:
    // "12abc" yields 12 and leaves pos at 'a'. A value too large for int32_t also ends up in fail.
    const auto [end, error] = std::from_chars(text.data() + pos, text.data() + text.size(), value);
    // When only blanks were left, the message says the file ends early rather than naming a wrong
    // token.
    if (error != std::errc{}) fail(pos < text.size() ? "expected a whole number" : "file ends early");
    pos = static_cast<std::size_t>(end - text.data());
    return value;
}

double TextScanner::readReal()
{
    skipSpace();
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data() + pos, text.data() + text.size(), value);
    if (error != std::errc{}) fail(pos < text.size() ? "expected a number" : "file ends early");
    pos = static_cast<std::size_t>(end - text.data());
    return value;
}

std::string TextScanner::readName(std::size_t maxLength)
{
    skipSpace();
    const std::size_t start = pos;
    while (pos < text.size() && !isSpace(text[pos])) ++pos;
    if (pos == start) fail("expected a name");
    if (pos - start > maxLength) fail("name longer than " + std::to_string(maxLength) + " characters");
    return std::string(text.substr(start, pos - start));
}

void TextScanner::expectComma()
{
    // No blanks are skipped first, so "1 ,2" fails here while "1, 2" passes, because the next
    // readInt skips the blank.
    if (pos >= text.size() || text[pos] != ',') fail("expected a comma");
    ++pos;
}

bool TextScanner::atEnd()
{
    skipSpace();
    return pos == text.size();
}
