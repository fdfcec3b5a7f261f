// SPDX-License-Identifier: GPL-3.0-or-later
#include "Driver.h"
#include <algorithm>
#include <cmath>
#include <numbers>
#include "physics/DrivingControl.h"

namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float wheelBase = 6.0f;
constexpr double patienceSeconds = 5.0;
constexpr double onItsSideSeconds = 1.0;
constexpr int pointsPerLeg = 40;
// The pace for the sharpest bends, the least `speedLimit` gives.
constexpr float hairpinSpeed = 14.0f;
// Below this speed a car put back waits for its steering before it drives on.
constexpr float settingOffSpeed = 5.0f;
constexpr float steeringTolerance = 0.05f;

using Point = Driver::Point;

Point flat(const Vector4& v) { return {v.x, v.z}; }

float distance(Point a, Point b) { return std::hypot(a.x - b.x, a.z - b.z); }

float heading(Point from, Point to) { return std::atan2(to.z - from.z, to.x - from.x); }

float wrapped(float a)
{
    while (a > pi) a -= 2.0f * pi;
    while (a < -pi) a += 2.0f * pi;
    return a;
}

// A checkpoint as the line sees it: where it lies and which way the road runs there.
struct Mark {
    Point at;
    float heading;
};

Mark markAt(const CheckpointList& course, int i)
{
    const Orientation o = course.orientationAt(i);
    return {flat(course.positionAt(i)), std::atan2(o.m[2][2], o.m[0][2])};
}

// The cubic from a to b leaving and arriving along their headings, at t in [0, 1]. The
// tangents' length makes it follow a circular arc where the road between them is one.
Point curve(const Mark& a, const Mark& b, float t)
{
    const float turn = std::fabs(wrapped(b.heading - a.heading));
    const float chord = distance(a.at, b.at);
    const float length = turn < 1e-3f ? chord : chord * 2.0f * std::tan(turn / 4.0f) / std::sin(turn / 2.0f);
    const float h00 = 2 * t * t * t - 3 * t * t + 1, h10 = t * t * t - 2 * t * t + t;
    const float h01 = -2 * t * t * t + 3 * t * t, h11 = t * t * t - t * t;
    const auto blend = [&](float p0, float m0, float p1, float m1) {
        return h00 * p0 + h10 * length * m0 + h01 * p1 + h11 * length * m1;
    };
    return {blend(a.at.x, std::cos(a.heading), b.at.x, std::cos(b.heading)),
            blend(a.at.z, std::sin(a.heading), b.at.z, std::sin(b.heading))};
}

// Whether the steering is within reach of the angle wanted, or as near as the lock allows.
bool steeringReady(float steering, float wanted, float speedValue)
{
    const float lock = steeringLimit(speedValue);
    return std::fabs(std::clamp(wanted, -lock, lock) - steering) < steeringTolerance;
}

int firstUnpassed(const CheckpointList& course)
{
    const auto at = std::find(course.passed.begin(), course.passed.end(), false);
    return static_cast<int>(at - course.passed.begin());
}

}  // namespace

Driver::Driver(const CheckpointList& course)
{
    for (int i = 0; i + 1 < course.count; ++i) {
        const Mark from = markAt(course, i), to = markAt(course, i + 1);
        for (int k = 0; k < pointsPerLeg; ++k) {
            line_.push_back(curve(from, to, k / float(pointsPerLeg)));
            checkpoint_.push_back(i + 1);
        }
    }
    line_.push_back(flat(course.positionAt(course.count - 1)));
    checkpoint_.push_back(course.count - 1);
}

DrivingKeys Driver::keys(const Simulation& sim)
{
    const physics::Pose pose = sim.physics().chassis->pose();
    const physics::Vec3 v = sim.physics().chassis->linearVelocity();
    const float speed = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    const float steering = sim.drive().steerAngle;
    const CheckpointList& course = sim.course();
    DrivingKeys k;
    const int next = firstUnpassed(course);
    if (next >= course.count) return k;
    const Point car{pose.position.x, pose.position.z};
    followCar(car, next);
    if (stuck(pose, sim.time())) {
        k.reset = true;
        ++resets_;
        at_ = furthest_ = 0;
        putBackBefore_ = next;
        return k;
    }
    const float ahead = std::max(8.0f, speed * 0.8f);
    std::size_t target = at_;
    while (target + 1 < line_.size() && distance(line_[target], car) < ahead) ++target;
    // The car's forward axis is the third column of its rotation; a left turn (positive
    // steering) lowers the heading angle measured here.
    const float forward = std::atan2(pose.rotation.m[2][2], pose.rotation.m[0][2]);
    const float error = wrapped(heading(car, line_[target]) - forward);
    const float wanted = std::atan(2.0f * wheelBase * std::sin(-error) / ahead);
    k.left = steering < wanted - 0.01f;
    k.right = steering > wanted + 0.01f;
    // Put back, the car stands facing along the road, which on a hairpin's apex is towards the
    // outer wall. Until the next checkpoint it goes at hairpin pace and sets off only once the
    // steering has turned: the right lock builds slowly, and a car that sets off sooner or
    // faster runs wide into the wall, where it makes no headway and is put back there again.
    const bool putBack = next == putBackBefore_;
    const float limit = putBack ? hairpinSpeed : speedLimit();
    const bool waiting = putBack && speed < settingOffSpeed && !steeringReady(steering, wanted, sim.speed());
    k.forward = speed < limit && !waiting;
    k.brake = speed > limit + 5.0f;
    return k;
}

void Driver::decide(const Simulation& sim, StepInput& input)
{
    if (!sim.race().finished) input.keys = keys(sim);
}

// Moves the car's place on the line to the nearest point of the leg to the next checkpoint
// or just around it.
void Driver::followCar(Point car, int next)
{
    std::size_t from = at_ > 60 ? at_ - 60 : 0;
    if (checkpoint_[at_] < next) {
        while (at_ + 1 < line_.size() && checkpoint_[at_] < next) ++at_;
        from = at_ > pointsPerLeg ? at_ - pointsPerLeg : 0;
    }
    const std::size_t to = std::min(line_.size(), at_ + 2 * pointsPerLeg);
    for (std::size_t i = from; i < to; ++i) {
        if (distance(line_[i], car) < distance(line_[at_], car)) at_ = i;
    }
}

// Slower the sharper the line turns over the next 100 units.
float Driver::speedLimit() const
{
    float sharpest = 0.0f;
    for (std::size_t i = at_; i + 6 < std::min(line_.size(), at_ + 20); ++i) {
        const float turn = wrapped(heading(line_[i + 3], line_[i + 6]) - heading(line_[i], line_[i + 3]));
        const float span = distance(line_[i], line_[i + 6]);
        sharpest = std::max(sharpest, std::abs(turn) / std::max(span, 1.0f));
    }
    // `sharpest` is the curvature, one over the bend's radius.
    if (sharpest > 1.0f / 40.0f) return hairpinSpeed;
    if (sharpest > 1.0f / 90.0f) return 25.0f;
    if (sharpest > 1.0f / 200.0f) return 45.0f;
    return 70.0f;
}

// Headway is progress along the line: in a hairpin the road leads away from the next
// checkpoint before it comes back.
bool Driver::stuck(const physics::Pose& pose, double now)
{
    if (at_ > furthest_ || progressAt_ < 0.0) {
        furthest_ = at_;
        progressAt_ = now;
    }
    const double waited = now - progressAt_;
    const bool onItsSide = pose.rotation.m[1][1] < 0.3f;
    if (waited < patienceSeconds && !(onItsSide && waited > onItsSideSeconds)) return false;
    resetReason_ = onItsSide ? "on its side for a second" : "no headway for five seconds";
    progressAt_ = now;
    return true;
}
