// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <map>
#include <utility>
#include <vector>

#include "stage/Course.h"

namespace world {

// Where the road passes near a point: one entry per stretch of road within reach
// (both legs of a hairpin count separately), nearest sample of each.
struct RoadNearby {
    double distance; // horizontal, to the centre line
    int sample;
};

// Finds the road's centre-line samples near a point through a grid of buckets.
class RoadIndex {
public:
    explicit RoadIndex(const Course& course);

    std::vector<RoadNearby> near(double x, double z, double reach) const;
    // Horizontal distance to the centre line, or `reach` when it is farther.
    double distanceTo(double x, double z, double reach) const;

private:
    static constexpr double bucketSize = 32.0;
    std::pair<int, int> bucketOf(double x, double z) const;

    const Course& course_;
    std::map<std::pair<int, int>, std::vector<int>> buckets_;
};

} // namespace world
