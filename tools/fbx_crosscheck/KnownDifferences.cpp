// SPDX-License-Identifier: GPL-3.0-or-later
#include "KnownDifferences.h"

#include <fstream>

namespace {

bool endsWith(const std::string& text, const std::string& end)
{
    // The size test comes first so that text.size() - end.size() cannot wrap around, e.g. "a.fbx"
    // against "/b/a.fbx".
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

bool KnownDifferences::load(const std::string& path, std::string& error)
{
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::string line;
    // number counts every line read, skipped comment and blank lines included, so an error names
    // the line as it stands in the file.
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        // Only the first ": " splits the line, so FAULT may itself hold ": "; colon 0 would leave
        // FILE empty.
        const std::size_t colon = line.find(": ");
        if (colon == std::string::npos || colon == 0) {
            error = path + ": line " + std::to_string(number) + ": expected 'FILE: FAULT'";
            return false;
        }
        entries.push_back({line.substr(0, colon), line.substr(colon + 2)});
    }
    return true;
}

bool KnownDifferences::explains(const std::string& file, const std::string& fault)
{
    for (Entry& entry : entries) {
        // FILE matches the whole path or a tail after a '/': "b.fbx" matches "dir/b.fbx" but not
        // "dirb.fbx". Only the first matching entry is marked, so a duplicate line stays unused
        // and is reported.
        if (entry.fault == fault && (file == entry.file || endsWith(file, "/" + entry.file))) {
            entry.used = true;
            return true;
        }
    }
    return false;
}

std::vector<std::string> KnownDifferences::unused() const
{
    std::vector<std::string> lines;
    for (const Entry& entry : entries) {
        if (!entry.used) {
            // Rebuilt exactly as the list's line, since fault was taken from after ": ".
            lines.push_back(entry.file + ": " + entry.fault);
        }
    }
    return lines;
}
