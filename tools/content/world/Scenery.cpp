// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/Scenery.h"

#include "world/Buildings.h"
#include "world/Forest.h"
#include "world/Roadside.h"
#include "world/SceneryGroups.h"
#include "world/Shapes.h"

namespace world {

namespace {

// The lake's still surface under the animated water. The game never draws meshes with a
// water picture; they only mark where the water lies.
void markLake(SceneryGroups& groups)
{
    const Vec3 up{0.0, 1.0, 0.0};
    const double half = lake::halfSize;
    const Vec3 c{lake::centreX, lake::surface, lake::centreZ};
    addFace(groups.at(c, Look::Water),
            {c + Vec3{-half, 0.0, -half}, c + Vec3{half, 0.0, -half}, c + Vec3{half, 0.0, half},
             c + Vec3{-half, 0.0, half}},
            up, 16.0);
}

} // namespace

std::vector<MeshPart> makeSceneryParts(const Course& course, const Terrain& terrain, const WallPlan& walls)
{
    SceneryGroups groups;
    plantForests(groups, terrain);
    scatterBoulders(groups, course, terrain);
    plantPosts(groups, course, walls);
    warnHairpins(groups, course, walls);
    buildChalets(groups, course, terrain);
    buildGrandstand(groups, course);
    if (terrain.design().stage.lake) markLake(groups);
    return groups.take();
}

} // namespace world
