/*
 * Reads a small text file whole, splits it into trimmed, non-blank, numbered lines, and parses
 * whole-field integers and finite floats with std::from_chars. Errors come back as a false return
 * with a message naming the file.
 */
#include "race/DataText.h"
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

template <typename Number>
bool parseNumber(std::string_view text, Number& value)
{
    text = trimmed(text);
    // std::from_chars does not accept a leading '+', so one is stripped here. "+-5" keeps its '+'
    // so that it fails instead of reading -5. A lone "+" is too short to strip and also fails.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Requiring ptr == end rejects partial fields such as "12x".
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

bool readWhole(std::FILE* file, std::string& contents)
{
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) contents.append(buffer, n);
    // fread returns 0 both at end of file and on error; ferror tells the two apart.
    return std::ferror(file) == 0;
}

} // namespace

bool readDataLines(const std::string& path, std::vector<DataLine>& lines, std::string& error)
{
    // The unique_ptr closes the file on every return path.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    std::string contents;
    if (!file || !readWhole(file.get(), contents)) {
        error = path + ": cannot read (" + std::strerror(errno) + ")";
        return false;
    }
    lines.clear();
    std::size_t start = 0;
    // number counts every line, blank ones included, so reported numbers match the file. Splitting
    // is on '\n' only, and trimming removes any '\r' before it.
    for (int number = 1; start < contents.size(); ++number) {
        std::size_t end = contents.find('\n', start);
        if (end == std::string::npos) end = contents.size();
        const std::string_view line = trimmed(std::string_view(contents).substr(start, end - start));
        if (!line.empty()) lines.push_back({number, std::string(line)});
        // After a final '\n', start reaches the size and no empty extra line is made.
        start = end + 1;
    }
    return true;
}

bool parseInt(std::string_view text, int& value)
{
    return parseNumber(text, value);
}

bool parseFloat(std::string_view text, float& value)
{
    // from_chars also parses "inf" and "nan", which isfinite rejects here.
    return parseNumber(text, value) && std::isfinite(value);
}
