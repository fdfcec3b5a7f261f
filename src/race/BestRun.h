// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Depends on race (the recorded run, its file, the highscores); no GL.
#include <optional>
#include <string>
#include "race/GhostRun.h"

class HighscoreTable;

// The best run's recording across races: the ghost raced against in this race, and a new
// best set in it, which is saved at once and raced against from the next race on.
class BestRun {
public:
    explicit BestRun(std::string path) : path_(std::move(path)) {}

    // Reads the ghost of the table's best time on a course of `checkpointTimes` timed
    // checkpoints. Returns a one-line notice when a file was moved aside, empty otherwise.
    std::string load(const HighscoreTable& highscores, std::size_t checkpointTimes);
    // A finished race's recording, with the table as it was before its time went in: kept and
    // saved when it beats every time there. Returns a one-line error if it was not saved.
    std::string finish(const GhostRun& recording, const HighscoreTable& before);
    // A new race: a best set in the last one becomes the ghost.
    void startRace();

    // The run raced against now; no samples when there is none.
    const GhostRun& ghost() const { return ghost_; }
    // The best run kept: the one set in this race, else the ghost.
    const GhostRun& best() const { return next_ ? *next_ : ghost_; }

private:
    std::string path_;
    GhostRun ghost_;
    std::optional<GhostRun> next_;
};
