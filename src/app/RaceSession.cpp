// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RaceSession.h"
#include <algorithm>
#include "content/Model.h"
#include "physics/PhysicsSetup.h"

bool loadRaceSession(RaceSession& race, const Model& world, const Stage& stage, std::string& error,
                     std::vector<std::string>& notices)
{
    const StagePaths paths = stagePaths(stage);
    std::unique_ptr<PhysicsWorld> physics = createPhysicsWorld(world, stage, paths.worldScene, error);
    if (!physics) return false;
    CheckpointList course;
    if (!course.load(error, paths.checkpoints)) return false;
    race.stage = &stage;
    race.bestRun = BestRun(paths.ghost);
    // The times belong to this version of the stage; without the files to tell, any are taken.
    std::string unknown;
    race.content = stageContentHash(paths, unknown);
    for (const std::string& notice :
         {race.highscores.load(paths.highscores, race.content),
          race.bestRun.load(race.highscores, static_cast<std::size_t>(std::max(course.count - 2, 0)))}) {
        if (!notice.empty()) notices.push_back(notice);
    }
    cookCourseMeshes(*physics, world, stage);
    race.paceNotes = PaceNotes(course);
    race.sim = std::make_unique<Simulation>(std::move(physics), std::move(course));
    return true;
}

StepOutcome runRaceSteps(RaceSession& race, std::int64_t now, std::int64_t frequency)
{
    StepOutcome outcome;
    outcome.steps = race.stepClock.stepsFor(now, frequency);
    outcome.finished = race.sim->runFrame(outcome.steps, race.input);
    if (outcome.finished) {
        race.lastRun = race.sim->recording();
        // The table as it was before this time went in decides whether the run is a new best.
        for (const std::string& error : {race.bestRun.finish(race.sim->recording(), race.highscores),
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
