// SPDX-License-Identifier: GPL-3.0-or-later
#include "StageClock.h"
#include <GL/gl.h>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// Stage times of the frames being drawn: each mark finishes the stage and starts the next.
struct StageTimes {
    Clock::time_point last;
    double ms[frameStageCount] = {};
};
StageTimes times;

}  // namespace

void resetStageClock() { times = StageTimes{}; }

void startFrameStages()
{
    glFinish();
    times.last = Clock::now();
}

void markStage(FrameStage stage)
{
    glFinish();
    const Clock::time_point now = Clock::now();
    times.ms[static_cast<int>(stage)] += std::chrono::duration<double, std::milli>(now - times.last).count();
    times.last = now;
}

double stageClockMs(FrameStage stage) { return times.ms[static_cast<int>(stage)]; }
