// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/Course.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace world {

namespace {

// A straight (radius 0) or an arc; positive degrees turn to the driver's left. The road
// rises by `grade` per unit of travel along the piece.
struct Piece {
    double radius;
    double lengthOrDegrees;
    double grade;
};

constexpr Piece straight(double length, double grade)
{
    return {0.0, length, grade};
}
constexpr Piece arc(double radius, double degrees, double grade)
{
    return {radius, degrees, grade};
}

constexpr double descent = -0.13;
// Hairpins are eased: their inner edge, at 24 from the bend's centre instead of 32, is a
// third steeper than the centre line.
constexpr double hairpin = -0.08;
constexpr double rise = 0.06;

// Laid out from the wall behind the start, heading -x: the flat start, a traverse west with
// two short rises, a ladder of seven hairpins down the mountainside, the run straight down
// toward the lake with the water ahead, and a bend onto its west shore, where the stage
// finishes a few units above the water.
const Piece pieces[] = {
    straight(240, 0.0),     straight(220, -0.05),   arc(400, -25, -0.08),   straight(150, -0.11),
    arc(400, 25, descent),  straight(300, descent), arc(500, -20, descent), straight(300, descent),
    arc(500, 20, descent),  straight(100, rise),    straight(200, descent), arc(600, -14, descent),
    straight(100, rise),    arc(600, 14, descent),  straight(340, descent),
    arc(32, 165, hairpin),  straight(430, descent), arc(32, -150, hairpin), straight(430, descent),
    arc(32, 150, hairpin),  straight(430, descent), arc(32, -150, hairpin), straight(430, descent),
    arc(32, 150, hairpin),  straight(430, descent), arc(32, -150, hairpin), straight(430, descent),
    arc(32, 150, hairpin),  straight(430, descent), arc(400, 10, descent),  straight(1290, descent),
    straight(60, -0.06),    arc(90, -85, 0.0),      straight(300, 0.0),
};

constexpr Vec3 origin{4000.0, 0.0, 0.0};
constexpr double startOffset = 40.0;  // the car stands 40 units in front of the back wall
constexpr double runOff = 150.0;      // road left after the finish
constexpr double startHeight = 33.15; // road surface under the car's start position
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

std::vector<GradeChange> gradeChanges()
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
double profileHeight(const std::vector<GradeChange>& changes, double d)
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
std::vector<RoadSample> layOut()
{
    std::vector<RoadSample> out;
    const std::vector<GradeChange> changes = gradeChanges();
    Vec3 at = origin;
    double heading = std::numbers::pi; // direction (cos, 0, sin): -x
    double travelled = 0.0;
    auto emit = [&]() {
        RoadSample s;
        s.forward = {std::cos(heading), 0.0, std::sin(heading)};
        s.left = cross(Vec3{0.0, 1.0, 0.0}, s.forward);
        s.distance = travelled;
        s.centre = {at.x, profileHeight(changes, travelled), at.z};
        out.push_back(s);
    };
    emit();
    for (const Piece& p : pieces) {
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

std::vector<double> hairpinApexes()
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

Course makeCourse()
{
    Course course;
    course.samples = layOut();
    course.startDistance = startOffset;
    course.finishDistance = course.length() - runOff;
    course.hairpinApexes = hairpinApexes();
    return course;
}

} // namespace world
