// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns wall time, read from the platform's counter by the caller, into whole simulation steps.
#include <cstdint>

// Each drawn frame runs as many 1/60 s steps as the wall time since the previous frame calls
// for, at most `maxSteps` (so down to 10 frames a second the race keeps real time). Time
// beyond that is dropped, not saved up: a slower machine runs the race slower, never in jumps.
class StepClock {
public:
    static constexpr int stepsPerSecond = 60;
    static constexpr int maxSteps = 6;

    // The steps to run for a frame drawn at counter reading `now` of `frequency` ticks a second.
    // The first frame after creation or after `hold` runs none: it only starts the count.
    int stepsFor(std::int64_t now, std::int64_t frequency);
    // The wall time until the next frame does not count (pause, help page, minimised window).
    void hold() { running_ = false; }

private:
    std::int64_t last_ = 0;   // counter reading of the previous frame
    std::int64_t owed_ = 0;   // wall time not yet stepped, in ticks times stepsPerSecond
    bool running_ = false;    // false: the next frame starts the count afresh
};
