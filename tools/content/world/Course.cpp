// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/Course.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace world {

namespace {

constexpr double startOffset = 40.0;  // the car stands 40 units in front of the back wall
constexpr double runOff = 150.0;      // road left after the finish
constexpr double hairpinDegrees = 120.0; // a bend turning at least this far is a hairpin
// Half the length of the vertical curve that rounds each change of grade; where the curves
// of neighbouring changes overlap, they add up.
constexpr double verticalCurve = 40.0;

double pieceLength(const Piece& p)
{
    return p.radius > 0.0 ? p.radius * std::abs(p.lengthOrDegrees) * std::numbers::pi / 180.0 : p.lengthOrDegrees;
}

// Where the grade changes: distance along the road and the grade from there on.
struct GradeChange {
    double distance, grade;
};

std::vector<GradeChange> gradeChanges(const std::vector<Piece>& pieces)
{
    std::vector<GradeChange> out;
    double travelled = 0.0;
    for (const Piece& p : pieces) {
        if (out.empty() || out.back().grade != p.grade) out.push_back({travelled, p.grade});
        travelled += pieceLength(p);
    }
    return out;
}

// The road's height: even grades, each change rounded over a parabola so that the grade
// turns from one to the next along the vertical curve's length.
double profileHeight(const std::vector<GradeChange>& changes, double startHeight, double d)
{
    double height = startHeight;
    for (std::size_t k = 0; k < changes.size(); ++k) {
        const double before = k == 0 ? 0.0 : changes[k - 1].grade;
        const double x = std::clamp(d - changes[k].distance, -verticalCurve, verticalCurve);
        height += (changes[k].grade - before) * ((x + verticalCurve) * (x + verticalCurve) / (4.0 * verticalCurve) +
                                                  std::max(d - changes[k].distance - verticalCurve, 0.0));
    }
    return height;
}

// Walks the pieces in steps of one sample spacing, keeping the heading smooth.
std::vector<RoadSample> layOut(const StageDesign& design)
{
    std::vector<RoadSample> out;
    const std::vector<GradeChange> changes = gradeChanges(design.pieces);
    Vec3 at = design.origin;
    double heading = std::numbers::pi; // direction (cos, 0, sin): -x
    double travelled = 0.0;
    auto emit = [&]() {
        RoadSample s;
        s.forward = {std::cos(heading), 0.0, std::sin(heading)};
        s.left = cross(Vec3{0.0, 1.0, 0.0}, s.forward);
        s.distance = travelled;
        s.centre = {at.x, profileHeight(changes, design.startHeight, travelled), at.z};
        out.push_back(s);
    };
    emit();
    for (const Piece& p : design.pieces) {
        const double length = pieceLength(p);
        const int steps = static_cast<int>(std::lround(length / road::sampleSpacing));
        const double turn = p.radius > 0.0 ? -p.lengthOrDegrees * std::numbers::pi / 180.0 / steps : 0.0;
        for (int i = 0; i < steps; ++i) {
            // Half the turn before and half after the step: the chord of the arc.
            heading += turn * 0.5;
            at = at + Vec3{std::cos(heading), 0.0, std::sin(heading)} * (length / steps);
            heading += turn * 0.5;
            travelled += length / steps;
            emit();
        }
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        const RoadSample& a = out[i == 0 ? 0 : i - 1];
        const RoadSample& b = out[i + 1 < out.size() ? i + 1 : i];
        out[i].grade = (b.centre.y - a.centre.y) / (b.distance - a.distance);
    }
    return out;
}

std::vector<double> hairpinApexes(const std::vector<Piece>& pieces)
{
    std::vector<double> out;
    double travelled = 0.0;
    for (const Piece& p : pieces) {
        const double length = pieceLength(p);
        if (p.radius > 0.0 && std::abs(p.lengthOrDegrees) >= hairpinDegrees) out.push_back(travelled + length / 2.0);
        travelled += length;
    }
    return out;
}

} // namespace

std::size_t Course::nearest(double distance) const
{
    const auto after = std::lower_bound(samples.begin(), samples.end(), distance,
                                        [](const RoadSample& s, double d) { return s.distance < d; });
    if (after == samples.begin()) return 0;
    if (after == samples.end()) return samples.size() - 1;
    const std::size_t i = static_cast<std::size_t>(after - samples.begin());
    return after->distance - distance < distance - (after - 1)->distance ? i : i - 1;
}

Course makeCourse(const StageDesign& design)
{
    Course course;
    course.section = design.road;
    course.samples = layOut(design);
    course.startDistance = startOffset;
    course.finishDistance = course.length() - runOff;
    course.hairpinApexes = hairpinApexes(design.pieces);
    return course;
}

} // namespace world
