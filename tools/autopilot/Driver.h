// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <vector>
#include "physics/DrivingKeys.h"
#include "platform/physics/Pose.h"
#include "race/CheckpointList.h"
#include "sim/Simulation.h"

// Chooses the keys a steady driver would hold: it follows a line through the checkpoints,
// along the road's direction at each of them, aims a little ahead of the car, slows for the
// bends it sees coming, and taps R when the car has made no headway along the line for a
// while or lies on its side. Put back, it sets off with care until the next checkpoint.
// It reads only the simulation's own state, so the same race is driven on any machine.
class Driver : public StepDriver {
public:
    struct Point {
        float x, z;
    };

    explicit Driver(const CheckpointList& course);

    // The keys for the car as the simulation's last step left it.
    DrivingKeys keys(const Simulation& sim);
    // Before each step until the finish: the step's keys are the driver's.
    void decide(const Simulation& sim, StepInput& input) override;

    int resets() const { return resets_; }
    // Why the last reset was called for.
    const char* resetReason() const { return resetReason_; }

private:
    bool stuck(const physics::Pose& pose, double now);
    void followCar(Point car, int next);
    float speedLimit() const;

    std::vector<Point> line_;      // the course line, a few units between points
    std::vector<int> checkpoint_;  // the checkpoint each point of the line leads to
    std::size_t at_ = 0;           // the point of the line nearest the car
    int resets_ = 0;
    int putBackBefore_ = -1;  // the checkpoint ahead when the car was last put back; -1 before any reset
    const char* resetReason_ = "";
    std::size_t furthest_ = 0;  // the furthest point of the line reached since the last reset
    double progressAt_ = -1.0;  // simulated time when the car last reached a point further on; none yet below 0
};
