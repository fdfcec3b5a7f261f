// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RaceSession.h"
#include <algorithm>
#include "content/Model.h"
#include "app/Options.h"
#include "platform/places.h"
#include "race/GhostFile.h"
#include "sim/StageSimulation.h"

bool loadRaceSession(RaceSession& race, const Model& world, std::string& error, std::vector<std::string>& notices)
{
    race.sim = createStageSimulation(world, stages[0], versionNumber(), error);
    if (!race.sim) return false;
    const CheckpointList& course = race.sim->course();
    for (const std::string& notice :
         {race.highscores.load(),
          race.bestRun.load(race.highscores, static_cast<std::size_t>(std::max(course.count - 2, 0)))}) {
        if (!notice.empty()) notices.push_back(notice);
    }
    race.paceNotes = PaceNotes(course);
    return true;
}

StepOutcome runRaceSteps(RaceSession& race, std::int64_t now, std::int64_t frequency)
{
    StepOutcome outcome;
    outcome.steps = race.stepClock.stepsFor(now, frequency);
    outcome.finished = race.sim->runFrame(outcome.steps, race.input, race.driver);
    if (outcome.finished) {
        // The table as it was before this time went in decides whether the run is a new best.
        const GhostRun& run = race.sim->recording();
        for (const std::string& error : {saveRun(platform::writePath(race.lastRun), run, "last run"),
                                         race.bestRun.finish(run, race.highscores),
                                         race.highscores.insert(race.sim->race().timeMs)}) {
            if (!error.empty()) outcome.errors.push_back(error);
        }
    }
    return outcome;
}

void holdRace(RaceSession& race)
{
    race.stepClock.hold();
    race.input.keys.reset = false;
}

void startNewRace(RaceSession& race)
{
    race.sim->newRace();
    race.bestRun.startRace();
    race.input.keys.reset = false;
}

int placeOf(const HighscoreTable& highscores, int timeMs)
{
    const auto found = std::find(highscores.times.begin(), highscores.times.end(), timeMs);
    return found == highscores.times.end() ? 0 : static_cast<int>(found - highscores.times.begin()) + 1;
}
