// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/RunRecorder.h"

void RunRecorder::afterStep(const GhostSample& car, const RaceState& race, double stepStart)
{
    if (!race.started || complete_) {
        previous_ = car;
        return;
    }
    if (run_.samples.empty()) {
        run_.firstSampleSeconds = stepStart - race.startSeconds;
        run_.samples.push_back(previous_);
    }
    run_.samples.push_back(car);
    if (race.finished) {
        run_.timeMs = race.timeMs;
        run_.checkpointMs = race.checkpointMs;
        complete_ = true;
    }
}

void RunRecorder::clear()
{
    // The samples' storage is kept: race after race records into the same memory instead of
    // growing a new buffer each time.
    run_.samples.clear();
    run_.checkpointMs.clear();
    run_.timeMs = 0;
    run_.firstSampleSeconds = 0.0;
    complete_ = false;
}
