/*
 * Places reset poses along the course: one at the start, then checkpoints spread evenly from 60
 * past the start to the finish. The text form is a count line, then one CRLF-ended line per pose
 * of twelve comma-separated numbers: position, left, up, forward.
 */
#include "world/Checkpoints.h"

#include <cmath>
#include <cstdio>

namespace world {

namespace {

constexpr double lift = 2.0;           // reset position above the road centre
constexpr double startLine = 60.0;     // checkpoint 1, after the start
constexpr double targetSpacing = 200.0;

CheckpointPose poseAt(const RoadSample& s)
{
    CheckpointPose p;
    p.position = s.centre + Vec3{0.0, lift, 0.0};
    // Tilted along the slope: grade 0.1 normalizes forward plus 0.1 up; left stays horizontal and
    // square to it, so `up` comes out unit length.
    p.forward = normalized(s.forward + Vec3{0.0, s.grade, 0.0});
    p.left = s.left;
    p.up = cross(p.forward, p.left);
    return p;
}

void appendNumbers(std::string& out, const Vec3& v, bool last)
{
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%.6f,%.6f,%.6f%s", v.x, v.y, v.z, last ? "\r\n" : ",");
    out += buffer;
}

} // namespace

std::vector<CheckpointPose> makeCheckpoints(const Course& course)
{
    std::vector<CheckpointPose> out;
    out.push_back(poseAt(course.at(course.startDistance)));
    const double first = course.startDistance + startLine;
    const double span = course.finishDistance - first;
    // The gap count is the span over 200, rounded: a span of 1940 gives 10 gaps of 194, the last
    // checkpoint landing on the finish.
    const int gaps = static_cast<int>(std::lround(span / targetSpacing));
    for (int i = 0; i <= gaps; ++i) out.push_back(poseAt(course.at(first + span * i / gaps)));
    return out;
}

std::string checkpointFileText(const std::vector<CheckpointPose>& checkpoints)
{
    std::string out = std::to_string(checkpoints.size()) + "\r\n";
    for (const CheckpointPose& c : checkpoints) {
        appendNumbers(out, c.position, false);
        appendNumbers(out, c.left, false);
        appendNumbers(out, c.up, false);
        appendNumbers(out, c.forward, true);
    }
    return out;
}

} // namespace world
