// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/PhysicsSetup.h"

std::unique_ptr<PhysicsWorld> createPhysicsWorld(const Model& world, const std::string& modelFile,
                                                 std::string& error)
{
    if (world.count <= trackMeshNumber || int(world.meshes.size()) <= trackMeshNumber) {
        error = modelFile + ": the world model has " + std::to_string(world.count) + " meshes; the track is mesh " +
                std::to_string(trackMeshNumber);
        return nullptr;
    }
    auto physics = std::make_unique<PhysicsWorld>(world.meshes[trackMeshNumber], Vector4(3960.0f, 34.5f, 0.0f));
    if (!physics->trackActor) {
        // Without the track's collision the car would fall through the world.
        error = modelFile + ": the track (mesh " + std::to_string(trackMeshNumber) + ") holds no triangles to drive on";
        return nullptr;
    }
    return physics;
}

void cookCourseMeshes(PhysicsWorld& physics, const Model& world)
{
    for (int i = firstCourseMesh; i <= lastCourseMesh; ++i) {
        physics.cookStaticMesh(world.meshes[size_t(i)]);
    }
}
