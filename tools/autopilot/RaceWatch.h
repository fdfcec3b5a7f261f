// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <chrono>
#include <string>
#include "Driver.h"
#include "platform/physics/Pose.h"
#include "sim/Simulation.h"

// Watches one race as the driver drives it, in the window or unseen: a line on standard error
// at each checkpoint and each reset, so that a long run shows how it goes, and what keeps the
// race from finishing.
class RaceWatch {
public:
    RaceWatch(const Simulation& sim, const Driver& driver, double secondsLimit);

    // Before each frame or step: empty while the race can go on, else why it cannot finish.
    std::string check();
    // Wall seconds from the start line on (0 before it), as last seen by `check`.
    double wallSecondsRaced() const;

private:
    using Clock = std::chrono::steady_clock;

    void report(double gameSeconds);
    std::string carNotANumber(double gameSeconds);
    std::string whereStuck() const;

    const Simulation& sim_;
    const Driver& driver_;
    double secondsLimit_;
    double begun_;             // simulated time when the watch began
    Clock::time_point start_;  // wall time when the watch began
    Clock::time_point started_;  // wall time when the start line was crossed
    bool timing_ = false;      // the start line has been crossed
    int reportedCheckpoint_ = -1;
    int reportedResets_ = 0;
    physics::Vec3 lastPlace_, lastVelocity_;  // the car when it was last a number
};
