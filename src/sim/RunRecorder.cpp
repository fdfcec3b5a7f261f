// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/RunRecorder.h"

void RunRecorder::setOrigin(const RunProof& origin)
{
    // The origin is copied without steps, so every new race starts its proof with an empty step
    // list.
    origin_ = RunProof{origin.stage, origin.contentHash, origin.gameVersion, {}};
}

void RunRecorder::afterStep(const RecordedStep& read, const GhostSample& car, const RaceState& race, double stepStart)
{
    // Once the finish is recorded, later steps add neither samples nor inputs.
    if (complete_) return;
    // Inputs are kept from the first step of a new race, not from the start line, so a replay from
    // newRace can feed every step.
    if (run_.proof) run_.proof->steps.push_back(read);
    if (!race.started) {
        previous_ = car;
        return;
    }
    if (run_.samples.empty()) {
        // The first sample is the car before the crossing step, timed at that step's start
        // relative to the race start.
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
    // The storage is kept: race after race records into the same memory instead of growing a
    // new buffer each time.
    run_.samples.clear();
    run_.checkpointMs.clear();
    run_.timeMs = 0;
    run_.firstSampleSeconds = 0.0;
    complete_ = false;
    if (!origin_) {
        run_.proof.reset();
        return;
    }
    // Moving the old steps out keeps their capacity; they are emptied and handed to the fresh
    // proof.
    std::vector<RecordedStep> steps = run_.proof ? std::move(run_.proof->steps) : std::vector<RecordedStep>{};
    steps.clear();
    run_.proof = origin_;
    run_.proof->steps = std::move(steps);
}
