// SPDX-License-Identifier: GPL-3.0-or-later
#include "stage/Checkpoints.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace world {

namespace {

constexpr double lift = 2.0;           // reset position above the road centre
constexpr double startLine = 60.0;     // checkpoint 1, after the start
constexpr double targetSpacing = 200.0;
constexpr double leastSpacing = 150.0;
constexpr double besideApex = 160.0;   // marks before and after each hairpin's apex

CheckpointPose poseAt(const RoadSample& s)
{
    CheckpointPose p;
    p.position = s.centre + Vec3{0.0, lift, 0.0};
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

// The start line, each hairpin's apex with a mark shortly before and after it, and the
// finish. A driver who knows only the checkpoints follows one smooth curve from
// each to the next: into and out of a hairpin that curve must be short to stay between
// the walls where the road turns within a few units and then runs straight on.
std::vector<double> fixedMarks(const Course& course)
{
    std::vector<double> marks{course.startDistance + startLine};
    for (double apex : course.hairpinApexes) {
        for (double mark : {apex - besideApex, apex, apex + besideApex}) {
            if (mark - marks.back() >= leastSpacing && course.finishDistance - mark >= leastSpacing) {
                marks.push_back(mark);
            }
        }
    }
    marks.push_back(course.finishDistance);
    return marks;
}

std::vector<CheckpointPose> makeCheckpoints(const Course& course)
{
    std::vector<CheckpointPose> out;
    out.push_back(poseAt(course.at(course.startDistance)));
    const std::vector<double> marks = fixedMarks(course);
    out.push_back(poseAt(course.at(marks.front())));
    for (std::size_t m = 1; m < marks.size(); ++m) {
        const double span = marks[m] - marks[m - 1];
        const int gaps = std::max(1, static_cast<int>(std::lround(span / targetSpacing)));
        for (int i = 1; i <= gaps; ++i) out.push_back(poseAt(course.at(marks[m - 1] + span * i / gaps)));
    }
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
