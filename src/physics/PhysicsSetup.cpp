// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/PhysicsSetup.h"

std::unique_ptr<PhysicsWorld> createPhysicsWorld(const Model& world, const Stage& stage, const std::string& modelFile,
                                                 std::string& error)
{
    const int road = stage.roadMesh;
    // The road must lie within both the count and the mesh list, and the walls must end inside the
    // model, before meshes is indexed. For example, count 5, road 2 and lastWallMesh 5 fails
    // because the meshes run 0 to 4.
    if (world.count <= road || int(world.meshes.size()) <= road || world.count <= stage.lastWallMesh) {
        error = modelFile + ": the world model has " + std::to_string(world.count) + " meshes; the road is mesh " +
                std::to_string(road) + " and the walls end at mesh " + std::to_string(stage.lastWallMesh);
        return nullptr;
    }
    auto physics = std::make_unique<PhysicsWorld>(world.meshes[size_t(road)], startOf(stage));
    if (!physics->trackActor) {
        // Without the road's collision the car would fall through the world.
        error = modelFile + ": the road (mesh " + std::to_string(road) + ") holds no triangles to drive on";
        return nullptr;
    }
    return physics;
}

void cookCourseMeshes(PhysicsWorld& physics, const Model& world, const Stage& stage)
{
    // Wall meshes are cooked from firstWallMesh to lastWallMesh inclusive, and restart adds them
    // again in this same order.
    for (int i = stage.firstWallMesh; i <= stage.lastWallMesh; ++i) {
        physics.cookStaticMesh(world.meshes[size_t(i)]);
    }
}
