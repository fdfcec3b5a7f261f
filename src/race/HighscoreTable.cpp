#include "race/HighscoreTable.h"
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include "race/DataText.h"
#include "race/FileReplace.h"

namespace {

// Parses the lines of a highscore file; on garbage returns false with what is wrong.
bool parseTimes(const std::vector<DataLine>& lines, std::vector<int>& times, std::string& fault)
{
    int fileCount = 0;
    if (lines.empty() || !parseInt(lines[0].text, fileCount) || fileCount < 0) {
        fault = "the first line must be the number of times";
        return false;
    }
    const int lineCount = static_cast<int>(lines.size()) - 1;
    if (fileCount != lineCount) {
        fault = "says " + std::to_string(fileCount) + " times but has " + std::to_string(lineCount);
        return false;
    }
    times.clear();
    for (int i = 1; i <= lineCount; ++i) {
        int time = 0;
        if (!parseInt(lines[i].text, time) || time < 0) {
            fault = "line " + std::to_string(lines[i].number) + " is not a time in milliseconds";
            return false;
        }
        times.push_back(time);
    }
    return true;
}

// The first of "<path>.bad", "<path>.bad2", ... that does not exist yet.
std::string asideName(const std::string& path)
{
    std::string name = path + ".bad";
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(name, ec)); ++n) {
        name = path + ".bad" + std::to_string(n);
    }
    return name;
}

} // namespace

std::string HighscoreTable::load(const std::string& filePath)
{
    path = filePath;
    times.clear();
    saveBlockedBy.clear();
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return {};

    std::vector<DataLine> lines;
    std::string fault;
    if (readDataLines(path, lines, fault)) {
        if (parseTimes(lines, times, fault)) return {};
        fault = path + ": " + fault;
        times.clear();
    }
    const std::string aside = asideName(path);
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        saveBlockedBy = fault + "; it could not be moved aside (" + std::strerror(errno) + "), so new times are not saved";
        return saveBlockedBy;
    }
    return fault + "; kept as " + aside + ", starting with an empty highscore table";
}

std::string HighscoreTable::insert(int timeMs)
{
    times.push_back(timeMs);
    std::sort(times.begin(), times.end());
    return save();
}

std::string HighscoreTable::save() const
{
    if (!saveBlockedBy.empty()) return saveBlockedBy;
    std::string contents = std::to_string(count()) + "\r\r\n";
    for (const int time : times) contents += std::to_string(time) + "\r\r\n";
    std::string error;
    if (!replaceFile(path, contents, error)) return "highscores not saved: " + error;
    return {};
}
