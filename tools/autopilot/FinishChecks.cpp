// SPDX-License-Identifier: GPL-3.0-or-later
#include "FinishChecks.h"
#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include "race/RaceClock.h"

namespace {

// Splits at each CR CR LF; false if the text does not end with one or a line is not a number.
bool numberLines(const std::string& text, std::vector<int>& numbers)
{
    // The terminator is three bytes and each match is skipped whole, so a line ending in a bare LF
    // or a single CR LF never matches and fails the read.
    static const std::string end = "\r\r\n";
    numbers.clear();
    // Empty text skips the loop and returns true with no numbers; readWrittenTimes rejects that
    // through numbers.empty().
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t stop = text.find(end, at);
        if (stop == std::string::npos) return false;
        int value = 0;
        // from_chars must use every byte up to the terminator: "5000\r\r\n" gives 5000, while
        // "5000 \r\r\n" or an empty line fails.
        const auto [last, fault] = std::from_chars(text.data() + at, text.data() + stop, value);
        if (fault != std::errc() || last != text.data() + stop) return false;
        numbers.push_back(value);
        at = stop + end.size();
    }
    return true;
}

}  // namespace

std::string readWrittenTimes(const std::filesystem::path& file, std::vector<int>& times)
{
    // Binary mode keeps every CR byte as the file holds it, so the strict CR CR LF checks see no
    // line-ending translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) return file.string() + ": cannot be read";
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The stage's version first: "content " and 16 hex digits.
    constexpr std::size_t contentLine = 8 + 16 + 3;
    // rfind at position 0 is a starts-with test, so a file without the content line goes straight
    // to the count.
    if (text.rfind("content ", 0) == 0) {
        // The size test comes first so the compare at 24 stays in range; the first non-hex byte
        // from 8 must be at 24, which allows exactly 16 lowercase hex digits at 8 to 23, the
        // terminator filling 24 to 26.
        if (text.size() < contentLine || text.compare(24, 3, "\r\r\n") != 0 ||
            text.find_first_not_of("0123456789abcdef", 8) != 24) {
            return file.string() + ": the content line is not \"content\" and 16 hex digits";
        }
        // Once the 27 bytes are removed, the count is the first number.
        text.erase(0, contentLine);
    }
    std::vector<int> numbers;
    if (!numberLines(text, numbers) || numbers.empty()) {
        return file.string() + ": not a count and times each ending CR CR LF";
    }
    // For "2\r\r\n5000\r\r\n6000\r\r\n" the numbers are {2, 5000, 6000}: a count of 2 and 2 times,
    // so it passes.
    if (numbers.front() != static_cast<int>(numbers.size()) - 1) {
        return file.string() + ": the count " + std::to_string(numbers.front()) + " does not match " +
               std::to_string(numbers.size() - 1) + " times";
    }
    // The count is dropped; only the times are returned.
    times.assign(numbers.begin() + 1, numbers.end());
    return {};
}

std::string checkFinish(const std::filesystem::path& file, const std::vector<int>& before,
                        const std::string& displayed)
{
    std::vector<int> after;
    if (std::string error = readWrittenTimes(file, after); !error.empty()) return error;
    // The written file must already be ascending; the earlier times are sorted here only because
    // set_difference needs both ranges sorted.
    if (!std::is_sorted(after.begin(), after.end())) return file.string() + ": the times are not ascending";
    std::vector<int> old = before;
    std::sort(old.begin(), old.end());
    std::vector<int> added;
    // Duplicates count separately: before {5000, 6000} and after {5000, 5000, 6000} add exactly
    // {5000}.
    std::set_difference(after.begin(), after.end(), old.begin(), old.end(), std::back_inserter(added));
    // Both tests are needed: a time replaced by a different one adds one element without growing
    // the file.
    if (after.size() != old.size() + 1 || added.size() != 1) {
        return file.string() + ": holds " + std::to_string(after.size()) + " times, not the " +
               std::to_string(old.size()) + " it held plus one";
    }
    // The new time is compared as clockText renders it, so it matches the display exactly as far
    // as that text tells times apart.
    if (clockText(added.front()) != displayed) {
        return file.string() + ": the new time " + clockText(added.front()) + " differs from the displayed " +
               displayed;
    }
    return {};
}
