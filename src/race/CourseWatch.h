// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Depends on race/CheckpointList and math; no GL.
#include <string>
#include "math/Vector4.h"

class CheckpointList;

// Watches the driving for the two mistakes the player is told of at once: a checkpoint missed
// (the car inside a later checkpoint's box while an earlier one is unpassed), which stands until
// that checkpoint is passed, and driving the wrong way (away from the next checkpoint along the
// line from the last one passed, faster than a crawl, for more than two seconds).
class CourseWatch {
public:
    static constexpr double wrongWaySeconds = 2.0;
    static constexpr float crawlSpeed = 4.0f;  // units a second along the course, below which nothing counts

    // After a step of `stepSeconds` that left the tested point at `point`, the course's
    // checkpoints already tested with it.
    void afterStep(const CheckpointList& course, const Vector4& point, double stepSeconds);
    // Nothing missed, nothing driven, for a new race.
    void clear();

    // The checkpoint missed; -1 when none is.
    int missed() const { return missed_; }
    bool wrongWay() const { return awaySeconds_ > wrongWaySeconds; }

private:
    int missed_ = -1;
    int segment_ = -1;         // the checkpoint passed last when `progress_` was measured
    float progress_ = 0.0f;    // how far along the line to the next checkpoint the point was
    double awaySeconds_ = 0.0; // how long the point has been moving backwards along it
};

// The warning for the player: which checkpoint was missed and that R goes back to the last one
// passed, or "Wrong way"; empty when there is none.
std::string courseWarning(const CourseWatch& watch, int lastPassed);
