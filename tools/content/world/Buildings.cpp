// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/Buildings.h"

#include "world/Shapes.h"

namespace world {

namespace {

// A chalet on a stone-free patch beside the road, its walls reaching into the slope.
void buildChalet(SceneryGroups& groups, const Vec3& centre, const Vec3& facing, double scale)
{
    // The chalet's frame: `side` is horizontal and square to `facing`, and hx and hz are the half
    // extents of a 10 by 8 footprint at scale 1.
    const Vec3 up{0.0, 1.0, 0.0};
    const Vec3 side = cross(up, facing);
    const Vec3 hx = facing * (5.0 * scale), hz = side * (4.0 * scale);
    const double wall = 5.0 * scale, sink = 6.0;
    // The box runs from `sink` below the ground point up to the eaves, at scale 1 from -6 to +5,
    // so the walls stay buried on the downhill side of a slope.
    addBox(groups.at(centre, Look::Plaster), centre + up * ((wall - sink) * 0.5), hx, up * ((wall + sink) * 0.5), hz,
           5.0);
    const Vec3 eaveX = hx * 1.15, eaveZ = hz * 1.2;
    const Vec3 top = centre + up * wall;
    const Vec3 ridge = top + up * (3.5 * scale);
    MeshPart& roof = groups.at(centre, Look::Roof);
    for (double s : {1.0, -1.0}) {
        // Normal of each roof plane: at scale 1 the eave lies 4.8 out (hz times 1.2) and the ridge
        // 3.5 up, and (3.5 out, 4.8 up) is square to that slope.
        const Vec3 n = normalized(side * (s * 3.5 * scale) + up * (4.8 * scale));
        addFace(roof, {top + eaveZ * s - eaveX, top + eaveZ * s + eaveX, ridge + eaveX, ridge - eaveX}, n, 4.0);
        // Gable triangle at each end, spanning the walls rather than the overhanging eaves.
        addFace(groups.at(centre, Look::Planks), {top + hz * s + hx * s, top - hz * s + hx * s, ridge + hx * s},
                facing * s, 3.0);
    }
}

} // namespace

void buildChalets(SceneryGroups& groups, const Course& course, const Terrain& terrain)
{
    for (const ChaletPlace& place : terrain.design().chalets) {
        const RoadSample& s = course.at(place.distance);
        const Vec3 at = s.centre + s.left * (place.side * 32.0);
        // The sample's own centre line lies 32 away, so this skips spots that some other stretch
        // of road comes within 28 of.
        if (terrain.index().distanceTo(at.x, at.z, 40.0) < 28.0) continue;
        buildChalet(groups, {at.x, terrain.height(at.x, at.z), at.z}, s.forward, 1.0);
    }
}

void buildGrandstand(SceneryGroups& groups, const Course& course)
{
    const RoadSample& s = course.at(course.startDistance + 25.0);
    const Vec3 up{0.0, 1.0, 0.0};
    const Vec3 away = s.left, along = s.forward;
    // Just outside the outer wall on the left; tier t stands 2 further out and its top 0.8(t+1)
    // high, 0.8 for the first and 4.8 for the sixth, each box reaching down to 2 below the front.
    const Vec3 front = s.centre + away * (course.section.wallOuter + 2.0);
    constexpr int tiers = 6;
    for (int t = 0; t < tiers; ++t) {
        const Vec3 c = front + away * (1.5 + 2.0 * t) + up * (0.4 * (t + 1) - 1.0);
        addBox(groups.at(front, Look::Planks), c, along * 24.0, up * (0.4 * (t + 1) + 1.0), away * 1.0, 2.0);
    }
    // 4 above the top tier.
    const double roofHeight = 0.8 * tiers + 4.0;
    for (double a : {-24.0, -8.0, 8.0, 24.0}) {
        addTube(groups.at(front, Look::Steel), front + along * a + away * 12.5 - up * 1.0, up * (roofHeight + 1.0), 0.2,
                0.2, 6, false, 2.0);
        addTube(groups.at(front, Look::Steel), front + along * a + away * 0.5 - up * 1.0, up * (roofHeight - 0.5), 0.2,
                0.2, 6, false, 2.0);
    }
    addBox(groups.at(front, Look::Steel), front + away * 6.5 + up * roofHeight, along * 25.0, up * 0.15, away * 7.0,
           4.0);
    // Back wall 13 out, from 2 below the front up to the roof.
    addBox(groups.at(front, Look::Planks), front + away * 13.0 + up * (roofHeight * 0.5 - 1.0), along * 24.0,
           up * (roofHeight * 0.5 + 1.0), away * 0.3, 2.0);
}

} // namespace world
