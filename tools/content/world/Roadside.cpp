// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/Roadside.h"

#include <cmath>

#include "world/Random.h"
#include "world/Shapes.h"

namespace world {

namespace {

// A rough boulder: an octahedron split once, its corners pushed in and out.
void addBoulder(MeshPart& part, const Vec3& centre, double size, Random& random)
{
    const Vec3 axes[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    // These are the octahedron's eight faces, given as indices into `axes`. Index 2 (+y) caps the
    // top four and index 3 (-y) the bottom four.
    const int faces[8][3] = {{0, 2, 4}, {4, 2, 1}, {1, 2, 5}, {5, 2, 0}, {0, 4, 3}, {4, 1, 3}, {1, 5, 3}, {5, 0, 3}};
    // The y stretch is below the x and z ranges, so boulders come out lower than they are wide.
    const Vec3 stretch{random.uniform(0.7, 1.2), random.uniform(0.5, 0.85), random.uniform(0.7, 1.2)};
    const double seed = random.uniform(0.0, 100.0);
    // Each corner's bulge depends on its direction only, so faces sharing it stay joined.
    auto corner = [&](const Vec3& dir) {
        const Vec3 d = normalized(dir);
        const double hash = std::sin(dot(d, Vec3{12.9898, 78.233, 37.719}) + seed) * 43758.5453;
        // The fractional part of the hash lies in [0, 1), so each corner's distance is scaled by
        // 0.85 up to just under 1.10.
        const double k = 0.85 + 0.25 * (hash - std::floor(hash));
        return centre + Vec3{d.x * stretch.x, d.y * stretch.y, d.z * stretch.z} * (size * k);
    };
    for (const auto& f : faces) {
        const Vec3 a = corner(axes[f[0]]), b = corner(axes[f[1]]), c = corner(axes[f[2]]);
        // Midpoints come from the summed axes, which `corner` normalizes. Two faces sharing an
        // edge therefore get the same midpoint.
        const Vec3 mids[3] = {corner(axes[f[0]] + axes[f[1]]), corner(axes[f[1]] + axes[f[2]]),
                              corner(axes[f[2]] + axes[f[0]])};
        const Vec3 tris[4][3] = {
            {a, mids[0], mids[2]}, {mids[0], b, mids[1]}, {mids[2], mids[1], c}, {mids[0], mids[1], mids[2]}};
        for (const auto& t : tris) {
            Vec3 n = normalized(cross(t[1] - t[0], t[2] - t[0]));
            // The normal is turned to point away from the centre, whatever the winding of the
            // triangle.
            if (dot(n, (t[0] + t[1] + t[2]) * (1.0 / 3.0) - centre) < 0.0) n = -n;
            addFace(part, {t[0], t[1], t[2]}, n, 6.0);
        }
    }
}

} // namespace

void scatterBoulders(SceneryGroups& groups, const Course& course, const Terrain& terrain)
{
    Random random(1234 + terrain.design().seed);
    // Boulders are spaced by a random 20 to 70 units along the course, starting 30 in.
    for (double d = 30.0; d < course.length(); d += random.uniform(20.0, 70.0)) {
        const RoadSample& s = course.at(d);
        const double side = random.uniform(0.0, 1.0) < 0.5 ? -1.0 : 1.0;
        // Each boulder lands 16 to 90 units to a random side of the centre line. Spots within 16
        // of the road are then dropped.
        const Vec3 at = s.centre + s.left * (side * random.uniform(16.0, 90.0));
        if (terrain.index().distanceTo(at.x, at.z, 30.0) < 16.0) continue;
        const double size = random.uniform(0.8, 3.5);
        // The centre is lifted only 0.2 of the size, so with the flattened y most of the boulder
        // sits in the ground.
        addBoulder(groups.at(at, Look::Boulder), {at.x, terrain.height(at.x, at.z) + size * 0.2, at.z}, size, random);
    }
}

void plantPosts(SceneryGroups& groups, const Course& course, const WallPlan& walls)
{
    // Posts stand every 40 units, from 20 in to 10 short of the end.
    for (double d = 20.0; d < course.length() - 10.0; d += 40.0) {
        const std::size_t i = course.nearest(d);
        const RoadSample& s = course.samples[i];
        for (double side : {1.0, -1.0}) {
            // Each post is placed midway across the wall top and sunk 0.15 into it. The box's 0.45
            // half-height makes it 0.9 tall.
            const Vec3 base = s.centre + s.left * (side * (course.section.vergeOuter + course.section.wallOuter) * 0.5) +
                              Vec3{0.0, walls.height(i, side) - 0.15, 0.0};
            addBox(groups.at(base, Look::Posts), base + Vec3{0.0, 0.45, 0.0}, s.forward * 0.12, {0.0, 0.45, 0.0},
                   s.left * 0.12, 1.0);
        }
    }
}

void warnHairpins(SceneryGroups& groups, const Course& course, const WallPlan& walls)
{
    const auto& samples = course.samples;
    for (std::size_t i = 1; i + 1 < samples.size(); ++i) {
        // On a circle of radius R, forwards two samples apart differ by an angle of about 2 *
        // sampleSpacing / R. The y of their cross product is that angle's sine, which is signed by
        // the direction of the bend.
        const double turn = cross(samples[i - 1].forward, samples[i + 1].forward).y;
        // Every 8th sample of a bend tighter than radius 40.
        if (std::abs(turn) < 2.0 * road::sampleSpacing / 40.0 || i % 8 != 0) continue;
        const RoadSample& s = samples[i];
        const double outer = turn > 0.0 ? -1.0 : 1.0; // a left bend has its outer wall on the right
        const Vec3 inward = s.left * -outer;
        const Vec3 centre =
            s.centre + s.left * (outer * (course.section.wallOuter + 0.6)) + Vec3{0.0, walls.height(i, outer) + 1.3, 0.0};
        MeshPart& board = groups.at(centre, Look::Chevron);
        const Vec3 along = s.forward * 2.0, high{0.0, 0.5, 0.0};
        addFace(board, {centre - along - high, centre + along - high, centre + along + high, centre - along + high},
                inward, 1.0);
        // The chevrons point along +u: make u run with the traffic.
        const std::size_t n = board.uvs.size();
        // This overwrites the last four uvs, taking them as the board's corners in the order
        // passed to `addFace`.
        for (std::size_t k = 0; k < 4; ++k) board.uvs[n - 4 + k] = {k == 1 || k == 2 ? 1.0 : 0.0, k >= 2 ? 1.0 : 0.0};
        // There are two legs, 1.5 either side of the centre. Each rises 1 unit, from 1.5 below the
        // centre to the board's lower edge.
        addTube(groups.at(centre, Look::Steel), centre - high * 3.0 - s.forward * 1.5, high * 2.0, 0.08, 0.08, 4, false,
                1.0);
        addTube(groups.at(centre, Look::Steel), centre - high * 3.0 + s.forward * 1.5, high * 2.0, 0.08, 0.08, 4, false,
                1.0);
    }
}

} // namespace world
