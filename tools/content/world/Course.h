// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <vector>

#include "world/StageDesign.h"
#include "world/Vec3.h"

namespace world {

// The walls and samples of every road (its widths are the stage's).
namespace road {
// Along most of the stage the walls stand low, so that the valley shows over them, yet as
// high as the car's chassis box (0.7 to 2 over the road at rest), whose side meets the wall's
// inner face. No wheel can stand on them, which would tip the car over the wall: their tops
// face down to the physics, whose wheels only meet faces that look up at them.
inline constexpr double lowWallHeight = 2.0;
// Where a wall must hide or hold more: on the inside of hairpins and over steep drops. Every
// wall's outer face rises this high too: seen from the road it faces away and is culled, and
// it holds a car that rolls onto a low wall.
inline constexpr double highWallHeight = 4.0;
inline constexpr double wallFooting = 2.5;   // below the verge, into the ground
inline constexpr double sampleSpacing = 2.0; // centre-line samples
} // namespace road

// One point of the centre line, on the road surface.
struct RoadSample {
    Vec3 centre;
    Vec3 forward; // horizontal unit direction of travel
    Vec3 left;    // horizontal unit direction to the driver's left
    double grade = 0.0; // rise per unit of horizontal travel
    double distance = 0.0;
};

// The stage's centre line from the wall behind the start to the end of the run-off
// after the finish: straights and circular arcs laid end to end, with a smooth height profile.
struct Course {
    CrossSection section;            // how wide the road is
    std::vector<RoadSample> samples; // about every road::sampleSpacing units
    double startDistance = 0.0;      // where the car stands
    double finishDistance = 0.0;     // the last checkpoint
    std::vector<double> hairpinApexes; // distances of the middles of the hairpin bends

    double length() const { return samples.back().distance; }
    // The index of the sample nearest to `distance` along the road, and that sample.
    std::size_t nearest(double distance) const;
    const RoadSample& at(double distance) const { return samples[nearest(distance)]; }
};

Course makeCourse(const StageDesign& design);

} // namespace world
