// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/StepClock.h"

int StepClock::stepsFor(std::int64_t now, std::int64_t frequency)
{
    if (!running_ || now < last_) {
        running_ = true;
        last_ = now;
        owed_ = 0;
        return 0;
    }
    // Whole steps in integer arithmetic: no rounding drift however long the race.
    owed_ += (now - last_) * stepsPerSecond;
    last_ = now;
    const std::int64_t due = owed_ / frequency;
    if (due > maxSteps) {
        owed_ = 0;
        return maxSteps;
    }
    owed_ -= due * frequency;
    return static_cast<int>(due);
}
