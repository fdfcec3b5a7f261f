// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Depends on race (the recorded run, the race clock's state); no GL.
#include "race/GhostRun.h"
#include "race/RaceState.h"

// A recorded run played back on a clock of its own: the car, the race clock and the splits
// come from the recording, so nothing in a replay steps the simulation.
struct ReplayPlayer {
    GhostRun run;          // the run watched; it holds at least one sample
    double seconds = 0.0;  // the race time shown
    bool paused = false;   // the picture stands still
    bool fast = false;     // time runs four times as fast
};

// Plays `run` from the start line, running at normal speed.
void startReplay(ReplayPlayer& replay, GhostRun run);

// Moves the shown time on by a frame of `seconds` (not while paused, four times while fast),
// holding at the finish.
void advanceReplay(ReplayPlayer& replay, double seconds);

// Back to the last checkpoint passed more than a second before the shown time, so a second
// press goes one further back; before the first, back to the start line.
void backToCheckpoint(ReplayPlayer& replay);

// The race clock as it stood at the shown time: its time, the checkpoints passed, finished.
RaceState replayRace(const ReplayPlayer& replay);

// The car at the shown time.
GhostSample replayCar(const ReplayPlayer& replay);
