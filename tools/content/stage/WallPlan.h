// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <vector>

#include "stage/Course.h"
#include "stage/Terrain.h"

namespace world {

// How high the walls beside the road stand over the verge: low along most of the stage so
// that the mountain and the valley show over them, high on the inside of the hairpins and
// where the ground falls away steeply beyond the wall, with ramps between.
struct WallPlan {
    std::vector<double> left, right; // one height per centre-line sample

    double height(std::size_t sample, double side) const { return side > 0.0 ? left[sample] : right[sample]; }
};

WallPlan planWalls(const Course& course, const Terrain& terrain);

} // namespace world
