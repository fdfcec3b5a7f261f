// SPDX-License-Identifier: GPL-3.0-or-later
#include "race/GhostRun.h"
#include <algorithm>
#include <cmath>

namespace {

// t = 0 gives a and t = 1 gives b. Values between blend linearly.
float mix(float a, float b, float t) { return a + (b - a) * t; }

physics::Vec3 mix(const physics::Vec3& a, const physics::Vec3& b, float t)
{
    return {mix(a.x, b.x, t), mix(a.y, b.y, t), mix(a.z, b.z, t)};
}

// Normalised linear interpolation; b is flipped onto a's side so the turn takes the shorter way.
physics::Quat mix(const physics::Quat& a, physics::Quat b, float t)
{
    // A negative dot product means -b, the same rotation, lies nearer to a. Flipping b makes the
    // blend take the shorter arc.
    if (a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    physics::Quat q{mix(a.x, b.x, t), mix(a.y, b.y, t), mix(a.z, b.z, t), mix(a.w, b.w, t)};
    // A linear blend of unit quaternions is shorter than 1. Halfway between two orthogonal ones it
    // is about 0.707, so it is divided back to unit length.
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

GhostPart mix(const GhostPart& a, const GhostPart& b, float t)
{
    return {mix(a.position, b.position, t), mix(a.rotation, b.rotation, t)};
}

}  // namespace

GhostPart ghostPart(const physics::Pose& pose) { return {pose.position, physics::quatFromRotation(pose.rotation)}; }

physics::Pose poseOf(const GhostPart& part) { return {physics::rotationFromQuat(part.rotation), part.position}; }

GhostSample ghostSampleAt(const GhostRun& run, double seconds)
{
    // This converts time into sample units. With firstSampleSeconds -0.01 and sampleSeconds 0.01,
    // time 0.025 gives 3.5: samples 3 and 4 at t = 0.5.
    const double at = (seconds - run.firstSampleSeconds) / run.sampleSeconds;
    const double last = static_cast<double>(run.samples.size() - 1);
    const double clamped = std::clamp(at, 0.0, last);
    // The index is capped at last - 1 so that index + 1 stays in range. With five samples and a
    // time past the end, the index is 3 with t = 1, giving sample 4 exactly. With a single sample,
    // both ends are sample 0 with t = 0.
    const auto index = static_cast<size_t>(std::min(std::floor(clamped), std::max(last - 1.0, 0.0)));
    const GhostSample& a = run.samples[index];
    const GhostSample& b = run.samples[std::min(index + 1, run.samples.size() - 1)];
    const auto t = static_cast<float>(clamped - static_cast<double>(index));
    GhostSample s;
    s.chassis = mix(a.chassis, b.chassis, t);
    for (int i = 0; i < 4; ++i) {
        s.wheels[i] = mix(a.wheels[i], b.wheels[i], t);
        s.spin[i] = mix(a.spin[i], b.spin[i], t);
    }
    s.steer = mix(a.steer, b.steer, t);
    return s;
}
