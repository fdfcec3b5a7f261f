// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/ProveRun.h"
#include <algorithm>
#include <cstring>
#include "race/RaceClock.h"
#include "sim/StepRecord.h"

namespace {

// Checkpoint times are kept from checkpoint 2 on: checkpoint 1 is the start line.
constexpr int firstTimedCheckpoint = 2;

std::string timeText(int ms) { return ms >= 0 ? clockText(ms) : "never"; }

// The first checkpoint whose time differs between the two lists; none when they are equal.
std::string crossingFault(const std::vector<int>& recorded, const std::vector<int>& raced)
{
    const std::size_t count = std::max(recorded.size(), raced.size());
    for (std::size_t i = 0; i < count; ++i) {
        const int was = i < recorded.size() ? recorded[i] : -1;
        const int now = i < raced.size() ? raced[i] : -1;
        if (was == now) continue;
        return "checkpoint " + std::to_string(i + firstTimedCheckpoint) + " differs: the run says " + timeText(was) +
               ", racing its inputs again passes it " + timeText(now);
    }
    return {};
}

bool samePart(const GhostPart& a, const GhostPart& b)
{
    return std::memcmp(&a.position, &b.position, sizeof a.position) == 0 &&
           std::memcmp(&a.rotation, &b.rotation, sizeof a.rotation) == 0;
}

bool sameSample(const GhostSample& a, const GhostSample& b)
{
    for (int i = 0; i < 4; ++i) {
        if (!samePart(a.wheels[i], b.wheels[i]) || std::memcmp(&a.spin[i], &b.spin[i], sizeof a.spin[i]) != 0) {
            return false;
        }
    }
    return samePart(a.chassis, b.chassis) && std::memcmp(&a.steer, &b.steer, sizeof a.steer) == 0;
}

// The first sample that differs (the first of all when the samples' times differ), as the
// checkpoint it leads to; none when all are equal.
std::string poseFault(const GhostRun& recorded, const GhostRun& raced)
{
    std::size_t i = 0;
    if (recorded.firstSampleSeconds == raced.firstSampleSeconds && recorded.sampleSeconds == raced.sampleSeconds) {
        const std::size_t both = std::min(recorded.samples.size(), raced.samples.size());
        while (i < both && sameSample(recorded.samples[i], raced.samples[i])) ++i;
        if (i == recorded.samples.size() && i == raced.samples.size()) return {};
    }
    const double seconds = recorded.firstSampleSeconds + static_cast<double>(i) * recorded.sampleSeconds;
    const auto ms = static_cast<int>(std::max(seconds, 0.0) * 1000.0);
    const std::vector<int>& times = recorded.checkpointMs;
    const auto next = times.empty() ? times.begin() : std::lower_bound(times.begin(), times.end() - 1, ms);
    const auto checkpoint = static_cast<int>(next - times.begin()) + firstTimedCheckpoint;
    return "checkpoint " + std::to_string(checkpoint) + " differs: the car's pose at " + clockText(ms) +
           " is not the one its inputs drive";
}

}  // namespace

std::string proveRun(Simulation& sim, const GhostRun& run)
{
    if (!run.proof) return noInputs;
    sim.newRace();
    const std::vector<RecordedStep>& steps = run.proof->steps;
    std::size_t finishedAfter = 0;  // steps run when the race finished; 0 while it has not
    for (std::size_t i = 0; i < steps.size() && finishedAfter == 0; ++i) {
        if (sim.step(stepInputOf(steps[i]))) finishedAfter = i + 1;
    }
    // The car's path first: where it differs comes before any crossing it moves.
    if (std::string fault = poseFault(run, sim.recording()); !fault.empty()) return fault;
    if (std::string fault = crossingFault(run.checkpointMs, sim.race().checkpointMs); !fault.empty()) return fault;
    if (finishedAfter != steps.size()) {
        return "checkpoint " + std::to_string(sim.course().count - 1) + " differs: the run goes on " +
               std::to_string(steps.size() - finishedAfter) + " steps after the finish its inputs reach";
    }
    return {};
}
