// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/StageSimulation.h"
#include <cstdio>
#include "content/SceneImport.h"
#include "physics/PhysicsSetup.h"

std::unique_ptr<Simulation> createStageSimulation(const Model& world, const Stage& stage, const std::string& contentHash,
                                                  const std::string& gameVersion, std::string& error)
{
    const StagePaths paths = stagePaths(stage);
    // On failure, `error` keeps what `createPhysicsWorld` wrote and the course is never loaded.
    std::unique_ptr<PhysicsWorld> physics = createPhysicsWorld(world, stage, paths.worldScene, error);
    if (!physics) return nullptr;
    CheckpointList course;
    if (!course.load(error, paths.checkpoints)) return nullptr;
    // The course meshes are cooked only after the physics world and the course have both loaded,
    // and before the physics world is moved into the simulation.
    cookCourseMeshes(*physics, world, stage);
    auto sim = std::make_unique<Simulation>(std::move(physics), std::move(course));
    // Without the hash the stage is still raced (from the world's cache), but its runs cannot be proven.
    if (contentHash.empty()) {
        std::fprintf(stderr, "%s: the stage's content is unknown; the runs raced now cannot be proven\n",
                     paths.worldScene.c_str());
    } else {
        // The stage name, content hash and game version go into the proof; the last field is left
        // empty.
        sim->setRunOrigin(RunProof{stage.name, contentHash, gameVersion, {}});
    }
    return sim;
}

std::unique_ptr<Simulation> loadStageSimulation(const Stage& stage, const std::string& gameVersion,
                                                std::string& error)
{
    const StagePaths paths = stagePaths(stage);
    Model world;
    TextureTable names;
    // No pictures are read, so loading needs no GL.
    names.pictures = false;
    if (!loadWorldModel(world, names, paths.worldScene, paths.worldCache)) {
        error = paths.worldScene + ": the stage's world could not be loaded";
        return nullptr;
    }
    // The hash error is kept apart and dropped, because an empty hash only leaves the runs
    // unprovable. `error` carries only failures that stop the stage being raced.
    std::string hashError;
    return createStageSimulation(world, stage, stageContentHash(paths, hashError), gameVersion, error);
}
