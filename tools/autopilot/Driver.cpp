#include "Driver.h"
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float wheelBase = 6.0f;
constexpr int patienceFrames = 60 * 5;
constexpr int pointsPerLeg = 40;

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

// The Catmull-Rom curve through b and c at t in [0, 1]; a and d shape its ends.
Point curve(Point a, Point b, Point c, Point d, float t)
{
    const auto blend = [t](float p0, float p1, float p2, float p3) {
        return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t * t +
                       (3.0f * p1 - p0 - 3.0f * p2 + p3) * t * t * t);
    };
    return {blend(a.x, b.x, c.x, d.x), blend(a.z, b.z, c.z, d.z)};
}

int firstUnpassed(const CheckpointList& course)
{
    const auto at = std::find(course.passed.begin(), course.passed.end(), false);
    return static_cast<int>(at - course.passed.begin());
}

}  // namespace

Driver::Driver(const CheckpointList& course)
{
    const auto point = [&course](int i) { return flat(course.positionAt(std::clamp(i, 0, course.count - 1))); };
    for (int i = 0; i + 1 < course.count; ++i) {
        for (int k = 0; k < pointsPerLeg; ++k) {
            line_.push_back(curve(point(i - 1), point(i), point(i + 1), point(i + 2), k / float(pointsPerLeg)));
            checkpoint_.push_back(i + 1);
        }
    }
    line_.push_back(point(course.count - 1));
    checkpoint_.push_back(course.count - 1);
}

DrivingKeys Driver::keys(const physics::Pose& pose, float speed, float steering, const CheckpointList& course)
{
    DrivingKeys k;
    const int next = firstUnpassed(course);
    if (next >= course.count) return k;
    if (stuck(pose, course)) {
        k.reset = true;
        ++resets_;
        at_ = 0;
        return k;
    }
    const Point car{pose.position.x, pose.position.z};
    followCar(car, next);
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
    const float limit = speedLimit();
    k.forward = speed < limit;
    k.brake = speed > limit + 5.0f;
    return k;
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

// Slower the sharper the line turns over the next 150 units.
float Driver::speedLimit() const
{
    float sharpest = 0.0f;
    for (std::size_t i = at_; i + 6 < std::min(line_.size(), at_ + 30); ++i) {
        const float turn = wrapped(heading(line_[i + 3], line_[i + 6]) - heading(line_[i], line_[i + 3]));
        const float span = distance(line_[i], line_[i + 6]);
        sharpest = std::max(sharpest, std::abs(turn) / std::max(span, 1.0f));
    }
    // `sharpest` is the curvature, one over the bend's radius.
    if (sharpest > 1.0f / 40.0f) return 10.0f;
    if (sharpest > 1.0f / 90.0f) return 25.0f;
    if (sharpest > 1.0f / 200.0f) return 45.0f;
    return 70.0f;
}

bool Driver::stuck(const physics::Pose& pose, const CheckpointList& course)
{
    const int next = firstUnpassed(course);
    const float distance = (course.positionAt(next) - Vector4(pose.position.x, pose.position.y, pose.position.z)).length();
    if (course.lastPassed != lastPassed_ || distance < nearest_ - 3.0f) {
        lastPassed_ = course.lastPassed;
        nearest_ = distance;
        framesWithout_ = 0;
    }
    const bool onItsSide = pose.rotation.m[1][1] < 0.3f;
    if (++framesWithout_ < patienceFrames && !(onItsSide && framesWithout_ > 60)) return false;
    resetReason_ = onItsSide ? "on its side for a second" : "no headway for five seconds";
    framesWithout_ = 0;
    nearest_ = 1e9f;
    return true;
}
