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
    const double sampleSeconds = run_.sampleSeconds;
    run_ = GhostRun{};
    run_.sampleSeconds = sampleSeconds;
    complete_ = false;
}
