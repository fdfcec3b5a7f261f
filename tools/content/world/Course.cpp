#include "world/Course.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace world {

namespace {

// A straight (radius 0) or an arc; positive degrees turn to the driver's left.
struct Piece {
    double radius;
    double lengthOrDegrees;
};

constexpr Piece straight(double length)
{
    return {0.0, length};
}
constexpr Piece arc(double radius, double degrees)
{
    return {radius, degrees};
}

// Laid out from the wall behind the start, heading -x: a fast southern run, three
// hairpins climbing the western slope whose uphill legs look down the valley to the
// lake, the western sweepers, a high northern ridge and the descent along the east shore.
const Piece pieces[] = {
    straight(460), arc(400, -25), straight(150), arc(400, 25),  straight(400), arc(400, 40),  straight(300),
    arc(400, -57), straight(250), arc(32, 180),  straight(250), arc(32, -180), straight(250), arc(32, 180),
    straight(300), arc(300, -73), straight(300), arc(500, 20),  straight(200), arc(500, -20), straight(200),
    arc(400, 90),  straight(300), arc(600, -15), straight(300), arc(600, 15),  straight(300), arc(400, 90),
    straight(300), arc(500, 20),  straight(200), arc(500, -20), straight(250),
};

constexpr Vec3 origin{4000.0, 0.0, 0.0};
constexpr double startOffset = 40.0;  // the car stands 40 units in front of the back wall
constexpr double runOff = 150.0;      // road left after the finish
constexpr double startHeight = 33.15; // road surface under the car's start position
constexpr double hairpinDegrees = 120.0; // a bend turning at least this far is a hairpin

// Road height over distance, joined by a smooth curve; flat under the start.
struct HeightPoint {
    double distance, height;
};
const HeightPoint profile[] = {
    {0, startHeight}, {240, startHeight}, {900, 15},   {1700, -25}, {2450, -65}, {2750, -60}, {3500, 5},  {3900, 30},
    {4600, 95},       {5200, 150},        {5800, 175}, {6500, 150}, {7200, 90},  {7900, 45},  {8400, 30}, {9000, 30},
};

double profileHeight(double d)
{
    const std::size_t n = std::size(profile);
    std::size_t i = 0;
    while (i + 2 < n && profile[i + 1].distance <= d) ++i;
    const HeightPoint& a = profile[i];
    const HeightPoint& b = profile[i + 1];
    const double t = std::clamp((d - a.distance) / (b.distance - a.distance), 0.0, 1.0);
    // Hermite with slopes from the neighbours, zero at the ends and on flat stretches.
    auto slope = [&](std::size_t k) {
        if (k == 0 || k + 1 >= n) return 0.0;
        const double left =
            (profile[k].height - profile[k - 1].height) / (profile[k].distance - profile[k - 1].distance);
        const double right =
            (profile[k + 1].height - profile[k].height) / (profile[k + 1].distance - profile[k].distance);
        return left * right <= 0.0 ? 0.0 : 2.0 / (1.0 / left + 1.0 / right);
    };
    const double span = b.distance - a.distance;
    const double h00 = 2 * t * t * t - 3 * t * t + 1, h10 = t * t * t - 2 * t * t + t;
    const double h01 = -2 * t * t * t + 3 * t * t, h11 = t * t * t - t * t;
    return h00 * a.height + h10 * span * slope(i) + h01 * b.height + h11 * span * slope(i + 1);
}

double pieceLength(const Piece& p)
{
    return p.radius > 0.0 ? p.radius * std::abs(p.lengthOrDegrees) * std::numbers::pi / 180.0 : p.lengthOrDegrees;
}

// Walks the pieces in steps of one sample spacing, keeping the heading smooth.
std::vector<RoadSample> layOut()
{
    std::vector<RoadSample> out;
    Vec3 at = origin;
    double heading = std::numbers::pi; // direction (cos, 0, sin): -x
    double travelled = 0.0;
    auto emit = [&]() {
        RoadSample s;
        s.forward = {std::cos(heading), 0.0, std::sin(heading)};
        s.left = cross(Vec3{0.0, 1.0, 0.0}, s.forward);
        s.distance = travelled;
        s.centre = {at.x, profileHeight(travelled), at.z};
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

const RoadSample& Course::at(double distance) const
{
    const auto after = std::lower_bound(samples.begin(), samples.end(), distance,
                                        [](const RoadSample& s, double d) { return s.distance < d; });
    if (after == samples.begin()) return samples.front();
    if (after == samples.end()) return samples.back();
    return after->distance - distance < distance - (after - 1)->distance ? *after : *(after - 1);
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
