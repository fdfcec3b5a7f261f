// SPDX-License-Identifier: GPL-3.0-or-later
#include "stage/WallPlan.h"

#include <algorithm>
#include <cmath>

namespace world {

namespace {

constexpr double tightRadius = 40.0; // a bend this tight has a high wall on its inside
constexpr double dropProbe = 60.0;   // the ground this far out from the centre line
constexpr double steepDrop = 20.0;   // lying this far below the road asks for a high wall
constexpr double margin = 30.0;      // a high stretch reaches this far beyond its cause
constexpr double ramp = 12.0;        // and then comes down to the low wall over this length

// Whether the wall on `side` (1 left, -1 right) of sample `i` must stand high.
bool calledFor(const Course& course, const Terrain& terrain, std::size_t i, double side)
{
    const auto& samples = course.samples;
    const RoadSample& s = samples[i];
    if (i > 0 && i + 1 < samples.size()) {
        // Positive in a left bend, whose inside lies on the left.
        const double turn = cross(samples[i - 1].forward, samples[i + 1].forward).y;
        const double curvature = turn / (samples[i + 1].distance - samples[i - 1].distance);
        if (curvature * side > 1.0 / tightRadius) return true;
    }
    const Vec3 out = s.centre + s.left * (side * dropProbe);
    return s.centre.y - terrain.height(out.x, out.z) > steepDrop;
}

// Raises `height` towards the high wall for a sample `away` from one that calls for it;
// false when it lies beyond the reach of that call.
bool raise(double& height, double away)
{
    const double share = (margin + ramp - away) / ramp;
    if (share <= 0.0) return false;
    const double rise = road::highWallHeight - road::lowWallHeight;
    height = std::max(height, road::lowWallHeight + rise * std::min(share, 1.0));
    return true;
}

// Each sample's height: the low wall, raised near every sample that calls for a high one.
std::vector<double> heights(const Course& course, const std::vector<bool>& high)
{
    const auto& samples = course.samples;
    std::vector<double> out(samples.size(), road::lowWallHeight);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (!high[i]) continue;
        for (std::size_t k = i; k < samples.size() && raise(out[k], samples[k].distance - samples[i].distance); ++k) {}
        for (std::size_t k = i; k-- > 0 && raise(out[k], samples[i].distance - samples[k].distance);) {}
    }
    return out;
}

} // namespace

WallPlan planWalls(const Course& course, const Terrain& terrain)
{
    std::vector<bool> left(course.samples.size()), right(course.samples.size());
    for (std::size_t i = 0; i < course.samples.size(); ++i) {
        left[i] = calledFor(course, terrain, i, 1.0);
        right[i] = calledFor(course, terrain, i, -1.0);
    }
    return {heights(course, left), heights(course, right)};
}

} // namespace world
