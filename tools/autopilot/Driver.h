#pragma once
#include <cstddef>
#include <vector>
#include "app/DrivingKeys.h"
#include "platform/physics/Pose.h"
#include "race/CheckpointList.h"

// Chooses the keys a steady driver would hold: it follows a smooth line through the
// checkpoints a little ahead of the car, slows for the bends it sees coming, and taps R when
// the car has made no headway for a while or lies on its side.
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
    bool stuck(const physics::Pose& pose, const CheckpointList& course);
    void followCar(Point car, int next);
    float speedLimit() const;

    std::vector<Point> line_;      // the course line, a few units between points
    std::vector<int> checkpoint_;  // the checkpoint each point of the line leads to
    std::size_t at_ = 0;           // the point of the line nearest the car
    int resets_ = 0;
    const char* resetReason_ = "";
    int lastPassed_ = -1;
    float nearest_ = 0.0f;   // closest the car has come to the next checkpoint
    int framesWithout_ = 0;  // frames since it last came closer by a few units
};
