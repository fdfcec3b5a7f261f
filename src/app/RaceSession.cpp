// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RaceSession.h"
#include <algorithm>
#include "content/Model.h"
#include "app/Options.h"
#include "platform/places.h"
#include "race/AsideFile.h"
#include "race/GhostFile.h"
#include "sim/StageSimulation.h"

bool loadRaceSession(RaceSession& race, const Model& world, const Stage& stage, std::string& error,
                     std::vector<std::string>& notices)
{
    const StagePaths paths = stagePaths(stage);
    // The times belong to this version of the stage; without the files to tell, any are taken.
    std::string unknown;
    // The hash's own fault text goes into `unknown` and is dropped; a stage that cannot be read
    // only leaves the hash empty.
    race.content = stageContentHash(paths, unknown);
    // On failure `race` keeps its old stage, best run and times; only its content hash has
    // changed.
    race.sim = createStageSimulation(world, stage, race.content, versionNumber(), error);
    if (!race.sim) return false;
    const CheckpointList& course = race.sim->course();
    race.stage = &stage;
    race.bestRun = BestRun(paths.ghost);
    // Checkpoints less two, never below zero: a course of 7 gives 5, and a course of 1 gives 0.
    const auto timed = static_cast<std::size_t>(std::max(course.count - 2, 0));
    const std::string lastRun = platform::writePath(paths.lastRun);
    // A braced list is evaluated left to right, so the table is loaded before the best run reads
    // it; an empty string means there is nothing to tell.
    for (const std::string& notice : {race.highscores.load(paths.highscores, race.content),
                                      race.bestRun.load(race.highscores, timed),
                                      loadLastRun(lastRun, timed, race.lastRun)}) {
        if (!notice.empty()) notices.push_back(notice);
    }
    // A last run of another version of the stage is not this stage's to show: kept aside.
    if (race.lastRun.proof && !race.content.empty() && race.lastRun.proof->contentHash != race.content) {
        race.lastRun = GhostRun{};
        std::string error;
        const std::string aside = moveAside(lastRun, error);
        notices.push_back(lastRun + ": a run of another version of this stage; " +
                          (aside.empty() ? "it could not be moved aside (" + error + ")" : "kept as " + aside));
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
        // GhostRun is held by value, so the finished recording is copied and stays as it is when
        // the next race starts.
        race.lastRun = race.sim->recording();
        // The table as it was before this time went in decides whether the run is a new best.
        const GhostRun& run = race.lastRun;
        // All three are tried whatever fails; each returns an empty string on success, and
        // otherwise its message joins `errors`.
        for (const std::string& error : {saveRun(platform::writePath(stagePaths(*race.stage).lastRun), run, "last run"),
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
    // sampleInput keeps reset set once seen until something clears it, so a tap made while held is
    // dropped here.
    race.input.keys.reset = false;
}

void startNewRace(RaceSession& race)
{
    // The reset flag is cleared after the restart so the tap that asked for it does not restart
    // the race again.
    race.sim->newRace();
    race.bestRun.startRace();
    race.input.keys.reset = false;
}

int placeOf(const HighscoreTable& highscores, int timeMs)
{
    // The first equal time wins, so with times 61000, 62500 and 62500 a time of 62500 takes place
    // 2.
    const auto found = std::find(highscores.times.begin(), highscores.times.end(), timeMs);
    return found == highscores.times.end() ? 0 : static_cast<int>(found - highscores.times.begin()) + 1;
}
