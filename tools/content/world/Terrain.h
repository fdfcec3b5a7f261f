// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

#include "world/Course.h"
#include "world/RoadIndex.h"

namespace world {

// The lake the animated water covers: its surface and the rectangle under the water.
namespace lake {
inline constexpr double surface = -875.0;
inline constexpr double centreX = 3407.0, centreZ = 1007.0;
inline constexpr double halfSize = 378.0;
inline constexpr double shore = 330.0; // the shore line lies inside the water rectangle
} // namespace lake

// The ground's height everywhere: mountains that rise away from the road, land falling
// away beside it where the stage has drops, on a stage with a lake its basin in a cirque
// with an open slope down which the road comes, where asked a valley opening west toward
// the setting sun, and the ground next to the road brought down to just below it so that
// the road sits on a formation.
class Terrain {
public:
    static constexpr double minX = -1250.0, minZ = -3160.0, size = 8400.0;

    Terrain(const StageDesign& design, const Course& course);

    double height(double x, double z) const;
    // Horizontal distance to the road's centre line, coarse (about 25 units) away from it.
    double roadDistance(double x, double z) const;
    const RoadIndex& index() const { return index_; }
    const StageDesign& design() const { return design_; }

private:
    // A coarse grid over the whole terrain, sampled bilinearly.
    struct Field {
        std::vector<double> values;
        double at(double x, double z) const;
    };
    static constexpr double fieldStep = 50.0;
    static constexpr int fieldCount = static_cast<int>(size / fieldStep) + 1;

    double natural(double x, double z) const;
    double lakeBasin(double x, double z, double outside) const;
    // How far the land falls below the road's level at a point `far` from the road.
    double dropBelow(double x, double z, double far) const;

    const StageDesign& design_;
    const Course& course_;
    RoadIndex index_;
    Field roadLevel_;    // road heights spread smoothly over the land
    Field roadDistance_; // distance to the nearest road sample
};

} // namespace world
