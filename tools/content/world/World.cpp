// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/World.h"

#include <set>
#include <stdexcept>
#include <system_error>

#include "platform/fbx/SceneWriter.h"
#include "world/AtomicFile.h"
#include "world/CarScene.h"
#include "world/Checkpoints.h"
#include "world/Course.h"
#include "world/Flags.h"
#include "world/HighscoreFile.h"
#include "world/RoadMesh.h"
#include "world/Scenery.h"
#include "world/TerrainMesh.h"
#include "world/Textures.h"
#include "world/WallPlan.h"
#include "world/WorldScene.h"

namespace world {

namespace {

// Texture names are paths from the game's working directory, beside the data folder.
const std::string textureFolder = "../bin/gfx/models/";

void writeScene(const fbx::OutputScene& scene, const std::filesystem::path& path)
{
    std::error_code code;
    std::filesystem::create_directories(path.parent_path(), code);
    const std::string error = fbx::writeFile(scene, path.string());
    if (!error.empty()) throw std::runtime_error(error);
}

void collectPictures(const fbx::OutputScene& scene, std::set<std::string>& stems)
{
    for (const fbx::OutputNode& node : scene.nodes) {
        if (!node.mesh || !node.mesh->material || !node.mesh->material->texture) continue;
        const std::string& file = node.mesh->material->texture->fileName;
        stems.insert(file.substr(textureFolder.size(), file.size() - textureFolder.size() - 4));
    }
}

std::vector<MeshPart> worldMeshes(const Course& course)
{
    const Terrain terrain(course);
    const WallPlan walls = planWalls(course, terrain);
    RoadParts road = makeRoadParts(course, walls, worldLayout::collisionMeshCount / 2);
    std::vector<MeshPart> collision = std::move(road.verges);
    for (MeshPart& wall : road.walls) collision.push_back(std::move(wall));
    std::vector<MeshPart> scenery = makeTerrainParts(terrain);
    for (MeshPart& top : road.wallTops) scenery.push_back(std::move(top));
    for (MeshPart& part : makeSceneryParts(course, terrain, walls)) scenery.push_back(std::move(part));
    return arrangeWorld(std::move(road.asphalt), std::move(collision), std::move(scenery));
}

} // namespace

void makeWorld(const std::filesystem::path& dataFolder)
{
    const std::filesystem::path models = dataFolder / "gfx" / "models";
    const Course course = makeCourse();
    const std::vector<CheckpointPose> checkpoints = makeCheckpoints(course);
    const fbx::OutputScene scenes[] = {
        sceneOf(worldMeshes(course), textureFolder),
        makeCarScene(textureFolder),
        makeFlagScene(checkpoints[1], startPlacement, "flag_start", textureFolder),
        makeFlagScene(checkpoints.back(), finishPlacement, "flag_finish", textureFolder),
    };
    const char* const files[] = {"world.fbx", "auto2.fbx", "startflagge.fbx", "zielflagge.fbx"};

    std::set<std::string> stems;
    for (const fbx::OutputScene& scene : scenes) collectPictures(scene, stems);
    for (const std::string& stem : stems) writeFileAtomically(models / (stem + ".png"), encodePng(makeTexture(stem)));

    // The game reads its world cache instead of the scene when one exists: a new scene
    // must not be hidden behind the cache of an old one.
    std::error_code code;
    std::filesystem::remove(models / "world.rdx", code);
    if (code) throw std::runtime_error((models / "world.rdx").string() + ": cannot remove (" + code.message() + ")");
    for (std::size_t i = 0; i < std::size(files); ++i) writeScene(scenes[i], models / files[i]);

    writeFileAtomically(dataFolder / "checkpoints.rdx", checkpointFileText(checkpoints));
    writeHighscoresIfMissing(dataFolder);
}

} // namespace world
