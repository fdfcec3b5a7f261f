// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Depends on race (the run file), content (the stage table) and sim; no window, GL or sound.
#include <string>

// What proving a run file came to.
struct Verdict {
    bool proven = false;
    std::string line;  // "alpine 02:29:817 proven", or what is wrong, naming the file
};

// Reads the run file at `path`, loads its stage without a window and races the run's inputs
// again from a fresh simulation: proven when every crossing, the finish and every pose come
// out as the file holds them. A file that cannot be read, of a stage not installed or of
// other content than the installed stage's, or without inputs, is not proven.
Verdict verifyRunFile(const std::string& path, const std::string& gameVersion);
