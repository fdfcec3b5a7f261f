// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/World.h"

#include <future>
#include <set>
#include <stdexcept>
#include <system_error>

#include "media/ImageFiles.h"
#include "platform/fbx/SceneWriter.h"
#include "world/AtomicFile.h"
#include "world/CarScene.h"
#include "world/Checkpoints.h"
#include "world/Course.h"
#include "world/Flags.h"
#include "world/HighscoreFile.h"
#include "world/RoadMesh.h"
#include "world/Scenery.h"
#include "world/StageDesign.h"
#include "world/TerrainMesh.h"
#include "world/Textures.h"
#include "world/WallPlan.h"
#include "world/WorldScene.h"

namespace world {

namespace {

// Texture names are paths from the game's working directory, beside the data folder.
const std::string textureFolder = "../bin/gfx/models/";
constexpr int skyFaceSize = 512;

// A game path ("../bin/checkpoints.rdx") below the data folder the tool writes.
std::filesystem::path inData(const std::filesystem::path& dataFolder, const std::string& gamePath)
{
    const std::string prefix = "../bin/";
    return dataFolder / gamePath.substr(prefix.size());
}

void writeScene(const fbx::OutputScene& scene, const std::filesystem::path& path)
{
    std::error_code code;
    std::filesystem::create_directories(path.parent_path(), code);
    const std::string error = fbx::writeFile(scene, path.string());
    if (!error.empty()) throw std::runtime_error(error);
}

// The game reads a world cache instead of the scene when one exists: a new scene must
// not be hidden behind the cache of an old one.
void removeCache(const std::filesystem::path& cache)
{
    std::error_code code;
    std::filesystem::remove(cache, code);
    if (code) throw std::runtime_error(cache.string() + ": cannot remove (" + code.message() + ")");
}

void collectPictures(const fbx::OutputScene& scene, std::set<std::string>& stems)
{
    for (const fbx::OutputNode& node : scene.nodes) {
        if (!node.mesh || !node.mesh->material || !node.mesh->material->texture) continue;
        const std::string& file = node.mesh->material->texture->fileName;
        stems.insert(file.substr(textureFolder.size(), file.size() - textureFolder.size() - 4));
    }
}

std::vector<MeshPart> worldMeshes(const StageDesign& design, const Course& course)
{
    const Terrain terrain(design, course);
    const WallPlan walls = planWalls(course, terrain);
    RoadParts road = makeRoadParts(course, walls, collisionMeshCount(design.stage) / 2);
    std::vector<MeshPart> collision = std::move(road.verges);
    for (MeshPart& wall : road.walls) collision.push_back(std::move(wall));
    std::vector<MeshPart> scenery = makeTerrainParts(terrain);
    for (MeshPart& top : road.wallTops) scenery.push_back(std::move(top));
    for (MeshPart& part : makeSceneryParts(course, terrain, walls)) scenery.push_back(std::move(part));
    return arrangeWorld(design.stage, std::move(road.asphalt), std::move(collision), std::move(scenery));
}

// What one stage is made of, before anything is written.
struct StageContent {
    std::vector<CheckpointPose> checkpoints; // the course as the game reads it
    fbx::OutputScene world;                  // its world model
};

StageContent makeStage(const StageDesign& design)
{
    const Course course = makeCourse(design);
    return {makeCheckpoints(course), sceneOf(worldMeshes(design, course), textureFolder)};
}

void writeStage(const std::filesystem::path& dataFolder, const StageDesign& design, const StageContent& content)
{
    const StagePaths paths = stagePaths(design.stage);
    removeCache(inData(dataFolder, paths.worldCache));
    writeScene(content.world, inData(dataFolder, paths.worldScene));
    writeFileAtomically(inData(dataFolder, paths.checkpoints), checkpointFileText(content.checkpoints));
    for (const SkyFace& face : makeSky(design.sky, skyFaceSize))
        writeBmp(inData(dataFolder, paths.skyFolder) / (face.name + ".bmp"), face.picture);
    writeHighscoresIfMissing(inData(dataFolder, paths.highscores));
}

} // namespace

void makeWorld(const std::filesystem::path& dataFolder)
{
    const std::filesystem::path models = dataFolder / "gfx" / "models";
    // The stages are independent of each other: each is made on a thread of its own.
    std::vector<std::future<StageContent>> made;
    for (const StageDesign& design : stageDesigns())
        made.push_back(std::async(std::launch::async, [&design] { return makeStage(design); }));
    std::vector<StageContent> stages;
    for (std::future<StageContent>& stage : made) stages.push_back(stage.get());

    // Every stage's arches are the same models: each starts heading -x and finishes heading
    // +z, so the arch placed at its checkpoint stands across its road.
    const std::vector<CheckpointPose>& first = stages.front().checkpoints;
    const fbx::OutputScene scenes[] = {
        makeCarScene(textureFolder),
        makeFlagScene(first[1], startPlacement, "flag_start", textureFolder),
        makeFlagScene(first.back(), finishPlacement, "flag_finish", textureFolder),
    };
    const char* const files[] = {"auto2.fbx", "startflagge.fbx", "zielflagge.fbx"};

    std::set<std::string> stems;
    for (const StageContent& stage : stages) collectPictures(stage.world, stems);
    for (const fbx::OutputScene& scene : scenes) collectPictures(scene, stems);
    for (const std::string& stem : stems) writeFileAtomically(models / (stem + ".png"), encodePng(makeTexture(stem)));

    for (std::size_t i = 0; i < stages.size(); ++i) writeStage(dataFolder, stageDesigns()[i], stages[i]);
    for (std::size_t i = 0; i < std::size(files); ++i) writeScene(scenes[i], models / files[i]);
}

} // namespace world
