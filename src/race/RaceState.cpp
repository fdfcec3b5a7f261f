#include "race/RaceState.h"
#include "app/Timer.h"
#include "race/CheckpointList.h"
#include "race/HighscoreTable.h"

bool raceStarted = false;
bool raceFinished = false;
int raceTimeMs = 0;

std::string advanceRace(const CheckpointList& checkpoints, HighscoreTable& highscores, Timer*& raceTimer)
{
    if (checkpoints.passed[1] && !raceStarted) {
        raceStarted = true;
        raceTimer = new Timer(1, false);
    }
    if (!raceStarted || raceFinished) return {};
    if (checkpoints.passed[checkpoints.count - 1]) {
        // The finishing frame stores the previous frame's reading, and the clock freezes there.
        raceFinished = true;
        return highscores.insert(raceTimeMs);
    }
    raceTimeMs = static_cast<int>(raceTimer->readMs());
    return {};
}
