// SPDX-License-Identifier: GPL-3.0-or-later
#include "race/BestRun.h"
#include "race/GhostFile.h"
#include "race/HighscoreTable.h"
#include "platform/places.h"

std::string BestRun::load(const HighscoreTable& highscores, std::size_t checkpointTimes)
{
    // A best that was still waiting for the next race is dropped, so the loaded ghost is what both
    // ghost() and best() return.
    next_.reset();
    return loadGhost(platform::readPath(path_), highscores.best(), checkpointTimes, ghost_);
}

std::string BestRun::finish(const GhostRun& recording, const HighscoreTable& before)
{
    // Only a time strictly below the table's best is kept; when the table is empty, every finished
    // run is kept.
    if (before.count() > 0 && recording.timeMs >= before.best()) return {};
    // The run is kept even when saving fails, so best() and the next race still use it.
    next_ = recording;
    return saveRun(platform::writePath(path_), recording, "ghost");
}

void BestRun::startRace()
{
    if (!next_) return;
    // The waiting best becomes the ghost by a move, and next_ is then cleared.
    ghost_ = std::move(*next_);
    next_.reset();
}
