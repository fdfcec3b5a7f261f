// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include "content/Stage.h"

// A throw-away copy of a data folder: every file linked, the highscore file copied, so a
// player's times are never touched and a file removed here stays in the source. The working
// folder "run" lies beside it as the game needs.
class ScratchData {
public:
    explicit ScratchData(const std::filesystem::path& source);
    ~ScratchData();
    ScratchData(const ScratchData&) = delete;
    ScratchData& operator=(const ScratchData&) = delete;

    std::filesystem::path bin() const { return root_ / "bin"; }
    // The highscore file of `stage` here.
    std::filesystem::path highscoreFile(const Stage& stage) const
    {
        return bin() / std::filesystem::path(stagePaths(stage).highscores).filename();
    }
    std::filesystem::path runFolder() const { return root_ / "run"; }

private:
    std::filesystem::path root_;
};

// Whether `source` is a folder to copy; if not, says so in one line naming it on standard error.
bool isDataFolder(const std::filesystem::path& source);
