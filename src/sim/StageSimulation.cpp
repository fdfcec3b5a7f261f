// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/StageSimulation.h"
#include <cstdio>
#include "content/SceneImport.h"
#include "physics/PhysicsSetup.h"

std::unique_ptr<Simulation> createStageSimulation(const Model& world, const Stage& stage,
                                                  const std::string& gameVersion, std::string& error)
{
    const StagePaths paths = stagePaths(stage);
    std::unique_ptr<PhysicsWorld> physics = createPhysicsWorld(world, paths.worldScene, error);
    if (!physics) return nullptr;
    CheckpointList course;
    if (!course.load(error, paths.checkpoints)) return nullptr;
    cookCourseMeshes(*physics, world);
    auto sim = std::make_unique<Simulation>(std::move(physics), std::move(course));
    // Without the hash the race is still raced (from the world's cache), but its runs cannot be proven.
    std::string hashError;
    const std::string hash = stageContentHash(paths, hashError);
    if (hash.empty()) {
        std::fprintf(stderr, "%s; the runs raced now cannot be proven\n", hashError.c_str());
    } else {
        sim->setRunOrigin(RunProof{stage.name, hash, gameVersion, {}});
    }
    return sim;
}

std::unique_ptr<Simulation> loadStageSimulation(const Stage& stage, const std::string& gameVersion,
                                                std::string& error)
{
    const StagePaths paths = stagePaths(stage);
    Model world;
    TextureTable names;
    names.pictures = false;
    if (!loadWorldModel(world, names, paths.worldScene, paths.worldCache)) {
        error = paths.worldScene + ": the stage's world could not be loaded";
        return nullptr;
    }
    return createStageSimulation(world, stage, gameVersion, error);
}
