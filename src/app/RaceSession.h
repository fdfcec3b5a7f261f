// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "content/DataPaths.h"
#include "content/Stage.h"
#include "race/BestRun.h"
#include "race/HighscoreTable.h"
#include "race/PaceNotes.h"
#include "sim/Simulation.h"
#include "sim/StepClock.h"

struct Model;

// The race being driven: the simulation and what runs it, the times and the best run.
// Depends on sim, race and physics; no GL.
struct RaceSession {
    const Stage* stage = &stages[0];    // the stage raced
    std::string content;                // its content hash; empty when its files could not be read
    std::unique_ptr<Simulation> sim;    // the car, the course and the race clock
    StepClock stepClock;                // how many steps each frame runs
    StepInput input;                    // the keys sampled for this frame's steps
    HighscoreTable highscores;          // every finishing time, fastest first
    BestRun bestRun{stagePaths(stages[0]).ghost};  // the ghost raced against, and a new best
    StepDriver* driver = nullptr;       // when set, chooses each step's keys (the autopilot)
    PaceNotes paceNotes;                // the course's bends, for the sign
    GhostRun lastRun;                   // the last run finished on this stage; no samples before one
};

// What a frame's steps did.
struct StepOutcome {
    int steps = 0;          // the steps run
    bool finished = false;  // a step crossed the finish
    std::vector<std::string> errors;  // a time or run that could not be saved
};

// The physics world over `world`, the course, the times and the ghost of `stage`. False with
// the fault in `error` when the course cannot be raced; `notices` gets the lines of files moved aside.
bool loadRaceSession(RaceSession& race, const Model& world, const Stage& stage, std::string& error,
                     std::vector<std::string>& notices);

// Runs the steps the wall time since the last frame calls for (counter reading `now` of
// `frequency` a second); a finish stores its time, the run as the last one and a new best run.
StepOutcome runRaceSteps(RaceSession& race, std::int64_t now, std::int64_t frequency);

// The wall time until the next stepped frame never becomes steps, and a tap of R made
// meanwhile does not act later (pause, menus, help page, minimised window).
void holdRace(RaceSession& race);

// The car back on the start and the clock cleared; a best run set in the last race becomes the ghost.
void startNewRace(RaceSession& race);

// The place (1 for the best) the table gives `timeMs`, or 0 when it is not there.
int placeOf(const HighscoreTable& highscores, int timeMs);
