// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

// Every finishing time ever driven, in milliseconds, fastest first after each insertion.
// The file holds the count, then one time a line, each line ending CR CR LF.
// The file is never lost: it is replaced whole, and a file that cannot be read is moved
// aside under a new name before an empty table takes its place.
class HighscoreTable {
public:
    static constexpr const char* defaultPath = "../bin/highs.rdx";

    // Reads the table. A missing file gives an empty table silently; an unreadable or
    // garbled one is moved aside and gives an empty table. Returns a one-line notice for the
    // player in that case, empty otherwise.
    std::string load(const std::string& path = defaultPath);

    // Adds a time, sorts the table ascending and saves it. Returns a one-line error if it
    // could not be saved (the time stays in the table).
    std::string insert(int timeMs);

    // Writes the table to its file. Returns a one-line error, empty on success.
    std::string save() const;

    int count() const { return static_cast<int>(times.size()); }
    // The fastest time; 0 when the table is empty.
    int best() const;

    std::vector<int> times;
    std::string path = defaultPath;
    // Why the file must not be written (a bad file that could not be moved aside); empty if it may.
    std::string saveBlockedBy;
};
