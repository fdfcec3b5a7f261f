// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SettingsFile.h"
#include <filesystem>
#include <vector>
#include "app/SettingsFields.h"
#include "platform/files.h"
#include "platform/places.h"
#include "race/AsideFile.h"
#include "race/TextFile.h"

namespace {

// A settings file is a few kilobytes; anything far larger is not one, and is not read whole.
constexpr std::size_t largestFile = 1 << 20;

// symlink_status is used so a dangling symlink counts as present. The error_code overload does not
// throw, and a path whose status cannot be read at all counts as missing.
bool missing(const std::string& path)
{
    std::error_code code;
    return !std::filesystem::exists(std::filesystem::symlink_status(path, code));
}

// "<first problem>" or "<first problem> (and N more)".
std::string summary(const std::vector<std::string>& problems)
{
    // Expects at least one problem; load calls it only after checking that the list is not empty.
    std::string line = problems.front();
    if (problems.size() > 1) line += " (and " + std::to_string(problems.size() - 1) + " more)";
    return line;
}

} // namespace

std::string settingsPath()
{
    const std::string folder = platform::configFolder();
    return folder.empty() ? std::string() : folder + "settings.toml";
}

SettingsFile::SettingsFile(std::string path) : path_(std::move(path)) {}

Settings SettingsFile::load(std::string& notice)
{
    notice.clear();
    // Cleared first so a failed or missing load does not leave keys from an earlier read to be
    // written back by save.
    document = platform::ConfigDocument{};
    if (path_.empty()) {
        notice = "settings are not kept: neither XDG_CONFIG_HOME nor HOME names a folder";
        return {};
    }
    if (missing(path_)) return {};

    std::string text, error;
    if (!readTextFile(path_, text, error, largestFile) || !document.parse(text, error)) {
        // rfind at position 0 tests whether the error already starts with the path; only errors
        // that do not name the file are wrapped.
        if (error.rfind(path_, 0) != 0) error = path_ + ": not a settings file (" + error + ")";
        std::string moveError;
        const std::string aside = moveAside(path_, moveError);
        notice = error + (aside.empty() ? "; it could not be moved aside (" + moveError + ")" : "; moved aside as " + aside) +
                 "; default settings used";
        return {};
    }

    Settings settings;
    std::vector<std::string> problems;
    const int held = readSettings(document, settings, problems);
    // A document that parses and has keys, but none the game reads, is reported too, so the file
    // is copied aside.
    if (held == 0 && !document.empty()) problems.push_back("holds none of the game's settings");
    if (problems.empty()) return settings;
    std::string copyError;
    const std::string copy = copyAside(path_, copyError);
    // The notice leads with the path and then the first problem, for example "<path>: display.fog:
    // is not true or false (and 2 more); defaults used for those".
    notice = path_ + ": " + summary(problems) + "; defaults used for those" +
             (copy.empty() ? " (no copy kept: " + copyError + ")" : ", the file kept as " + copy);
    return settings;
}

std::string SettingsFile::save(const Settings& settings)
{
    if (path_.empty()) return "settings not saved: neither XDG_CONFIG_HOME nor HOME names a folder";
    // The document still holds the keys last read that the game does not know, so writing over it
    // keeps them.
    writeSettings(settings, document);
    std::error_code code;
    // Failure here is ignored; if the folder is still missing, replaceFile fails and reports it.
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), code);
    std::string error;
    if (!platform::replaceFile(path_, document.text(), error)) return "settings not saved: " + error;
    return {};
}
