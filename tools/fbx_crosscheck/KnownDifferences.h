// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

// Differences from Assimp that have been looked into and are explained: a list of
// lines "FILE: FAULT", where FILE is the end of a checked path and FAULT the exact
// line the comparison gives; '#' starts a comment line, blank lines are skipped.
class KnownDifferences {
public:
    // Reads the list; false with a one-line error naming the file and line.
    bool load(const std::string& path, std::string& error);
    // True when the list holds this fault for this file; the entry counts as used.
    bool explains(const std::string& file, const std::string& fault);
    // Entries no checked file gave, so a mended or changed difference is noticed.
    std::vector<std::string> unused() const;

private:
    struct Entry {
        std::string file;  // the end of the file's path
        std::string fault; // the comparison's line
        bool used = false; // some checked file gave it
    };
    std::vector<Entry> entries;
};
