// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/Forest.h"

#include "world/Noise.h"
#include "world/Random.h"
#include "world/Shapes.h"

namespace world {

namespace {

// Estimates the ground's slope by central differences 3 units either side, so flat ground gives
// straight up. For example, ground rising 6 units across the 6-unit span in x gives (-6, 6, 0),
// whose normalized y of about 0.71 fails the 0.8 test below.
Vec3 groundNormal(const Terrain& terrain, double x, double z)
{
    const double e = 3.0;
    return normalized({terrain.height(x - e, z) - terrain.height(x + e, z), 2.0 * e,
                       terrain.height(x, z - e) - terrain.height(x, z + e)});
}

void addFir(SceneryGroups& groups, const Vec3& foot, double size, double lean)
{
    const Vec3 up{0.0, 1.0, 0.0};
    // The trunk starts 1 unit below the foot so that on a slope its base stays buried.
    addTube(groups.at(foot, Look::Bark), foot - up * 1.0, up * (4.0 * size), 0.35 * size, 0.2 * size, 4, false, 2.0);
    MeshPart& crown = groups.at(foot, Look::Needles);
    // The crown tips lean by `lean` in x and half as much in z.
    const Vec3 tip{lean, 0.0, lean * 0.5};
    addTube(crown, foot + up * (1.8 * size), up * (7.5 * size) + tip, 3.2 * size, 0.0, 6, false, 3.0);
    addTube(crown, foot + up * (5.5 * size), up * (6.5 * size) + tip, 2.2 * size, 0.0, 6, false, 3.0);
}

} // namespace

void plantForests(SceneryGroups& groups, const Terrain& terrain)
{
    constexpr double spacing = 30.0;
    const TreeLook& look = terrain.design().trees;
    const std::uint32_t seed = terrain.design().seed;
    const bool hasLake = terrain.design().stage.lake;
    // With a size of 8400 and a spacing of 30, this gives 280 cells on each side.
    const int count = static_cast<int>(Terrain::size / spacing);
    for (int j = 0; j < count; ++j) {
        for (int i = 0; i < count; ++i) {
            // Each cell seeds its own generator from its indices, so a cell's tree does not change
            // when earlier cells skip or draw differently.
            Random random(static_cast<std::uint64_t>(j) * 100003u + static_cast<std::uint64_t>(i) + 7u + seed);
            const double x = Terrain::minX + (i + random.uniform(0.1, 0.9)) * spacing;
            const double z = Terrain::minZ + (j + random.uniform(0.1, 0.9)) * spacing;
            const double far = terrain.roadDistance(x, z);
            if (far > look.reach) continue;
            const double forest = fractalNoise(x, z, 350.0, 3, 51 + seed);
            // Up to 120 units from the road the patch chance stands whole. Beyond that it fades
            // linearly, so at `look.reach` it is scaled by 1 - (reach - 120) / reach.
            const double keep = (forest > 0.0 ? look.inPatch : look.outside) * (far < 120.0 ? 1.0 : 1.0 - (far - 120.0) / look.reach);
            if (random.uniform(0.0, 1.0) > keep) continue;
            // This keeps trunks clear of the walls, with 5.5 units to spare.
            if (terrain.index().distanceTo(x, z, 30.0) < terrain.design().road.wallOuter + 5.5) continue;
            const double h = terrain.height(x, z);
            // The lake's basin stays open: the water shows across it from the road coming down.
            if ((hasLake && h < lake::surface + 80.0) || h > look.treeLine + 50.0 * forest) continue;
            if (groundNormal(terrain, x, z).y < 0.8) continue;
            addFir(groups, {x, h, z}, random.uniform(0.75, 1.35), random.uniform(-0.3, 0.3));
        }
    }
}

} // namespace world
