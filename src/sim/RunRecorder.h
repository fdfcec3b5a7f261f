// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Depends on race (the run's record and the race state); no GL.
#include "race/GhostRun.h"
#include "race/RaceState.h"

// Records the race being driven, one sample at the end of every step from the step before the
// start line is crossed to the step that crosses the finish. Every step, not every few: the
// samples are then exactly the poses the simulation computed, at start and finish alike, and a
// run of a few minutes still takes only a megabyte or two. From a new race on it also keeps
// what each step read of the player, so that the run can be raced again to prove its times.
class RunRecorder {
public:
    explicit RunRecorder(double stepSeconds) { run_.sampleSeconds = stepSeconds; }

    // The stage, content and game version the recordings name; until it is given, recordings
    // keep no steps and cannot be proven.
    void setOrigin(const RunProof& origin);
    // After the step that began at simulated time `stepStart` and read `read`: the car as it
    // left it and the race after it.
    void afterStep(const RecordedStep& read, const GhostSample& car, const RaceState& race, double stepStart);
    // Forgets the recording, for a new race whose steps are kept from now on; keeps the memory it took.
    void clear();
    // The recording so far; once the race is finished, the whole run with its times.
    const GhostRun& run() const { return run_; }

private:
    GhostRun run_;
    std::optional<RunProof> origin_;  // what a new race's recording names; no steps
    GhostSample previous_;  // the car at the end of the step before, which the start may need
    bool complete_ = false;  // the finish is recorded; later steps are not
};
