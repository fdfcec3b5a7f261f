// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Depends on race (the run's record and the race state); no GL.
#include "race/GhostRun.h"
#include "race/RaceState.h"

// Records the race being driven, one sample at the end of every step from the step before the
// start line is crossed to the step that crosses the finish. Every step, not every few: the
// samples are then exactly the poses the simulation computed, at start and finish alike, and a
// run of a few minutes still takes only a megabyte or two.
class RunRecorder {
public:
    explicit RunRecorder(double stepSeconds) { run_.sampleSeconds = stepSeconds; }

    // After the step that began at simulated time `stepStart`: the car as it left it and the race after it.
    void afterStep(const GhostSample& car, const RaceState& race, double stepStart);
    // Forgets the recording, for a new race; keeps the memory it took.
    void clear();
    // The recording so far; once the race is finished, the whole run with its times.
    const GhostRun& run() const { return run_; }

private:
    GhostRun run_;
    GhostSample previous_;  // the car at the end of the step before, which the start may need
    bool complete_ = false;  // the finish is recorded; later steps are not
};
