#pragma once
#include <cstddef>
#include <vector>
#include "app/DrivingKeys.h"
#include "platform/physics/Pose.h"
#include "race/CheckpointList.h"

// Chooses the keys a steady driver would hold: it follows a line through the checkpoints,
// along the road's direction at each of them, aims a little ahead of the car, slows for the
// bends it sees coming, and taps R when the car has made no headway along the line for a
// while or lies on its side.
class Driver {
public:
    struct Point {
        float x, z;
    };

    explicit Driver(const CheckpointList& course);

    DrivingKeys keys(const physics::Pose& pose, float speed, float steering, const CheckpointList& course);

    int resets() const { return resets_; }
    // Why the last reset was called for.
    const char* resetReason() const { return resetReason_; }

private:
    bool stuck(const physics::Pose& pose);
    void followCar(Point car, int next);
    float speedLimit() const;

    std::vector<Point> line_;      // the course line, a few units between points
    std::vector<int> checkpoint_;  // the checkpoint each point of the line leads to
    std::size_t at_ = 0;           // the point of the line nearest the car
    int resets_ = 0;
    const char* resetReason_ = "";
    std::size_t furthest_ = 0;  // the furthest point of the line reached since the last reset
    int framesWithout_ = 0;     // frames since the car last reached a point further on
};
