// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

// Every finishing time ever driven on one stage, in milliseconds, fastest first after each
// insertion. The file holds a line "content <hash>" naming the version of the stage the times
// were driven on, the count, then one time a line, each line ending CR CR LF. A file without
// the content line was saved before stages had versions; its times are taken as this stage's.
// The file is never lost: it is replaced whole, and a file that cannot be read is moved
// aside under a new name before an empty table takes its place.
class HighscoreTable {
public:
    static constexpr const char* defaultPath = "../bin/highs.rdx";

    // Reads the table of the stage whose content hash is `stageContent` (empty when unknown:
    // then any table is taken). A missing file gives an empty table silently; an unreadable or
    // garbled one, or one of another version of the stage, is moved aside and gives an empty
    // table. Returns a one-line notice for the player in that case, empty otherwise.
    std::string load(const std::string& path = defaultPath, const std::string& stageContent = "");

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
    // The content hash of the stage the times belong to, written with them; empty when unknown.
    std::string content;
    // Why the file must not be written (a bad file that could not be moved aside); empty if it may.
    std::string saveBlockedBy;
};
