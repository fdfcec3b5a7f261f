// SPDX-License-Identifier: GPL-3.0-or-later
#include "stage/RoadIndex.h"

#include <algorithm>
#include <cmath>

namespace world {

// Holds a reference, so the course must outlive the index; each centre-line sample goes into one
// 32-unit square bucket.
RoadIndex::RoadIndex(const Course& course) : course_(course)
{
    for (std::size_t i = 0; i < course.samples.size(); ++i) {
        const Vec3& c = course.samples[i].centre;
        buckets_[bucketOf(c.x, c.z)].push_back(static_cast<int>(i));
    }
}

std::pair<int, int> RoadIndex::bucketOf(double x, double z) const
{
    // floor, not truncation, so negative coordinates bucket correctly: x = -5 falls in bucket -1,
    // not 0.
    return {static_cast<int>(std::floor(x / bucketSize)), static_cast<int>(std::floor(z / bucketSize))};
}

std::vector<RoadNearby> RoadIndex::near(double x, double z, double reach) const
{
    std::vector<RoadNearby> found;
    // The buckets covering the square around the point are scanned, then filtered by true circular
    // distance.
    const auto [bx0, bz0] = bucketOf(x - reach, z - reach);
    const auto [bx1, bz1] = bucketOf(x + reach, z + reach);
    for (int bx = bx0; bx <= bx1; ++bx) {
        for (int bz = bz0; bz <= bz1; ++bz) {
            const auto it = buckets_.find({bx, bz});
            if (it == buckets_.end()) continue;
            for (int i : it->second) {
                const Vec3& c = course_.samples[i].centre;
                const double d = std::hypot(c.x - x, c.z - z);
                if (d < reach) found.push_back({d, i});
            }
        }
    }
    // Sorting by sample index puts samples that are neighbours along the road next to each other.
    std::sort(found.begin(), found.end(), [](const RoadNearby& a, const RoadNearby& b) { return a.sample < b.sample; });
    // Each local minimum of the distance along the road is one stretch passing by: the two
    // legs of a hairpin are separate stretches even where the bend joins them within reach.
    std::vector<RoadNearby> stretches;
    for (std::size_t i = 0; i < found.size(); ++i) {
        // Samples within 2 indices of each other count as one run of road, so a sample lost
        // between buckets does not split a stretch.
        const bool joinsPrevious = i > 0 && found[i].sample <= found[i - 1].sample + 2;
        const bool joinsNext = i + 1 < found.size() && found[i + 1].sample <= found[i].sample + 2;
        const bool belowPrevious = !joinsPrevious || found[i].distance <= found[i - 1].distance;
        // A strict comparison on one side and a non-strict one on the other mean that of two equal
        // neighbours only the later is kept, so a flat minimum yields one entry.
        const bool belowNext = !joinsNext || found[i].distance < found[i + 1].distance;
        if (belowPrevious && belowNext) stretches.push_back(found[i]);
    }
    return stretches;
}

double RoadIndex::distanceTo(double x, double z, double reach) const
{
    // Starting at `reach` makes the result `reach` when no stretch is found.
    double nearest = reach;
    for (const RoadNearby& n : near(x, z, reach)) nearest = std::min(nearest, n.distance);
    return nearest;
}

} // namespace world
