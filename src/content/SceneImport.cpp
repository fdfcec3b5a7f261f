// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/SceneImport.h"
#include "platform/places.h"
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include "content/DetailLevels.h"
#include "content/FileHash.h"
#include "content/MeshImport.h"
#include "content/ModelCache.h"
#include "platform/fbx/SceneReader.h"

namespace {

int32_t meshChildCount(const fbx::Scene& scene)
{
    return static_cast<int32_t>(std::count_if(scene.rootChildren.begin(), scene.rootChildren.end(),
                                              [&](int child) { return scene.nodes[child].isMesh; }));
}

Model& flagOrWorld(ModelKind kind, Model& world, Model& startFlag, Model& finishFlag)
{
    if (kind == ModelKind::StartFlag) return startFlag;
    if (kind == ModelKind::FinishFlag) return finishFlag;
    return world;
}

// The scene file's hash digits, which its cache carries; empty when it cannot be read.
std::string sceneHash(const std::string& scenePath)
{
    uint64_t hash = fileHashStart;
    return foldFileHash(scenePath, hash) ? hashDigits(hash) : "";
}

}  // namespace

bool importScene(const std::string& path, ModelKind kind, CarModel& car, Model& world, Model& startFlag,
                 Model& finishFlag, TextureTable& table, const std::string& cachePath)
{
    const fbx::LoadResult loaded = fbx::loadFile(platform::readPath(path));
    if (!loaded.ok()) {
        std::fprintf(stderr, "%s\n", loaded.error.c_str());
        return false;
    }
    for (const std::string& note : loaded.notes) std::fprintf(stderr, "%s\n", note.c_str());
    const fbx::Scene& scene = loaded.scene;
    const auto children = static_cast<int32_t>(scene.rootChildren.size());
    Model& model = flagOrWorld(kind, world, startFlag, finishFlag);
    if (kind == ModelKind::Car) {
        car.init(Vector4(0.0f, 0.0f, 0.0f), children);
    } else {
        model.allocate(kind == ModelKind::World ? meshChildCount(scene) : children);
    }
    std::size_t slot = 0;
    for (int child : scene.rootChildren) {
        const fbx::Node& node = scene.nodes[child];
        if (!node.isMesh) continue;
        Mesh& mesh = kind == ModelKind::Car ? car.meshes[slot] : model.meshes[slot];
        importMesh(scene, node, kind == ModelKind::Car, table, mesh);
        if (kind == ModelKind::Car) car.bounds.extend(mesh.positions.data(), static_cast<std::size_t>(mesh.vertexCount));
        ++slot;
    }
    if (kind == ModelKind::World) {
        // The levels are made once, with the cache, so that the starts that read it pay nothing.
        makeDetailLevels(world);
        writeCache(world, table, platform::writePath(cachePath), sceneHash(path));
    }
    return true;
}

bool loadWorldModel(Model& world, TextureTable& table, const std::string& scenePath, const std::string& cachePath)
{
    const std::string cached = platform::readPath(cachePath);
    // A scene that cannot be read leaves the cache, whichever scene it came from, as the only world.
    const std::string scene = sceneHash(scenePath);
    std::error_code error;
    if (std::filesystem::exists(cached, error) && readCache(world, table, cached, scene)) return true;
    CarModel unusedCar;
    Model imported, unusedStart, unusedFinish;
    if (!importScene(scenePath, ModelKind::World, unusedCar, imported, unusedStart, unusedFinish, table, cachePath)) {
        return false;
    }
    // The cache rounds the scene's numbers. Read back, the world is the one every later start
    // reads, so a race on this start and the same inputs raced on a later one are the same race.
    const std::string written = platform::readPath(cachePath);
    if (!std::filesystem::exists(written, error) || !readCache(world, table, written, scene)) world = std::move(imported);
    return true;
}
