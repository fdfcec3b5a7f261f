// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>
#include "math/Vector4.h"

class CheckpointList;

// One race on the simulated clock: not started -> running (checkpoint 1 passed) -> finished
// (the last checkpoint passed). A crossing is timed where the tested point's path through the
// step enters the checkpoint's box, not at the step's end, so the time is exact to the
// millisecond whatever the step boundaries.
struct RaceState {
    bool started = false;
    bool finished = false;
    double startSeconds = 0.0;  // simulated time of the start-line crossing
    int timeMs = 0;             // the race clock: running time, frozen at the finish
    std::vector<int> checkpointMs;  // race time at each checkpoint passed after the start line, the finish last

    // One step of `stepSeconds` from simulated time `stepStart`, in which the tested point moved
    // from `from` to `to`: tests the next checkpoint with `to` and runs the clock. Returns true
    // in the step that finishes the race.
    bool advance(CheckpointList& checkpoints, const Vector4& from, const Vector4& to, double stepStart,
                 double stepSeconds);
};
