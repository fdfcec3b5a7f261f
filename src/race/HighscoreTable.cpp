// SPDX-License-Identifier: GPL-3.0-or-later
#include "race/HighscoreTable.h"
#include "platform/places.h"
#include <algorithm>
#include <filesystem>
#include <string_view>
#include "content/TextScanner.h"
#include "platform/files.h"
#include "race/AsideFile.h"
#include "race/TextFile.h"

namespace {

// The count, then that many times; a negative number or anything more is garbage.
std::vector<int> parseTimes(TextScanner& in)
{
    // A negative count is rejected before the loop; a count of zero gives an empty table, and the
    // end-of-text check below still applies.
    const int count = in.readInt();
    if (count < 0) in.fail("the count of times is negative");
    std::vector<int> times;
    for (int i = 0; i < count; ++i) {
        times.push_back(in.readInt());
        if (times.back() < 0) in.fail("a time is negative");
    }
    // Trailing text is rejected, so a file with more times than its count says counts as garbled
    // rather than being cut short silently.
    if (!in.atEnd()) in.fail("text after the last of the " + std::to_string(count) + " times");
    return times;
}

constexpr std::string_view contentWord = "content ";

// Reads the file's times; on any fault, or when the file names other content than
// `stageContent` (if known), returns false with a one-line reason.
bool readTimes(const std::string& path, const std::string& stageContent, std::vector<int>& times, std::string& fault)
{
    std::string text;
    if (!readTextFile(path, text, fault)) return false;
    try {
        TextScanner in(text);
        // rfind with position 0 only matches at the very start, so this is a prefix test; a file
        // without the content line goes straight to the count.
        if (text.rfind(contentWord, 0) == 0) {
            // The length without the trailing space is exactly the word "content".
            in.readName(contentWord.size() - 1);
            const std::string content = in.readName(64);
            // An empty `stageContent` accepts any hash, so with an unknown stage any table is
            // taken.
            if (!stageContent.empty() && content != stageContent) {
                fault = path + ": the times of another version of this stage";
                return false;
            }
        }
        // `times` is assigned only once the whole text has parsed, so a failed read leaves it as
        // the caller cleared it: empty.
        times = parseTimes(in);
        return true;
    } catch (const TextScanner::ScanError& error) {
        // A scan error inside parseTimes lands here and becomes the one-line fault.
        fault = path + ": " + error.what();
        return false;
    }
}

} // namespace

std::string HighscoreTable::load(const std::string& filePath, const std::string& stageContent)
{
    // The hash is set before anything is read, so the next save labels the file with this stage
    // even when the old file named another version.
    content = stageContent;
    // An installed game keeps the table in the player's folder, first filled from the shipped one.
    const std::string seedError = platform::seedPlayerFile(filePath);
    path = platform::writePath(filePath);
    // Clearing both fields lets a table be loaded again without keeping the previous stage's times
    // or save block.
    times.clear();
    saveBlockedBy.clear();
    // A failed seed returns before reading, with an empty table whose saves are not blocked.
    if (!seedError.empty()) return "highscores not copied to your folder: " + seedError;
    std::error_code ec;
    // symlink_status makes a dangling link count as present, so it is read, fails and is moved
    // aside rather than treated as a missing file.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return {};

    std::string fault;
    if (readTimes(path, content, times, fault)) return {};
    std::string error;
    const std::string aside = moveAside(path, error);
    if (aside.empty()) {
        // With the bad file still in place, every later save returns this text instead of writing,
        // so the unreadable file is never overwritten.
        saveBlockedBy = fault + "; it could not be moved aside (" + error + "), so new times are not saved";
        return saveBlockedBy;
    }
    return fault + "; kept as " + aside + ", starting with an empty highscore table";
}

// min_element rather than the first entry, because a loaded file is not re-sorted until the next
// insert.
int HighscoreTable::best() const { return times.empty() ? 0 : *std::min_element(times.begin(), times.end()); }

std::string HighscoreTable::insert(int timeMs)
{
    times.push_back(timeMs);
    // For example, {41230, 39800} plus 40500 becomes {39800, 40500, 41230}.
    std::sort(times.begin(), times.end());
    // The time stays in memory whatever save returns.
    return save();
}

std::string HighscoreTable::save() const
{
    if (!saveBlockedBy.empty()) return saveBlockedBy;
    // For example, two times give "content <hash>", "2", then the two times, each line ending CR
    // CR LF; with no hash the first line is left out.
    std::string contents = content.empty() ? "" : std::string(contentWord) + content + "\r\r\n";
    contents += std::to_string(count()) + "\r\r\n";
    for (const int time : times) contents += std::to_string(time) + "\r\r\n";
    std::string error;
    if (!platform::replaceFile(path, contents, error)) return "highscores not saved: " + error;
    return {};
}
