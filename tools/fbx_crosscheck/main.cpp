// SPDX-License-Identifier: GPL-3.0-or-later
// fbx_crosscheck FILE...                       compares our reading of each file with Assimp's
// fbx_crosscheck --write-grid OUT MESHES CELLS  writes a generated grid scene
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <assimp/Importer.hpp>
#include <assimp/config.h>

#include "Comparison.h"
#include "GridScene.h"
#include "platform/fbx/SceneReader.h"
#include "platform/fbx/SceneWriter.h"

namespace {

int writeGrid(const std::string& path, int meshes, int cells)
{
    if (meshes <= 0 || cells <= 0) {
        std::fprintf(stderr, "fbx_crosscheck: MESHES and CELLS must be positive\n");
        return 2;
    }
    const std::string error = fbx::writeFile(gridScene(meshes, cells), path);
    if (!error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::printf("%s: %d meshes of %d triangles written\n", path.c_str(), meshes, 2 * cells * cells);
    return 0;
}

bool check(const std::string& path)
{
    const auto start = std::chrono::steady_clock::now();
    const fbx::LoadResult ours = fbx::loadFile(path);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    if (!ours.ok()) {
        std::printf("%s\n", ours.error.c_str());
        return false;
    }
    Assimp::Importer importer;
    importer.SetPropertyBool(AI_CONFIG_IMPORT_FBX_PRESERVE_PIVOTS, false);
    const aiScene* theirs = importer.ReadFile(path, 0);
    if (theirs == nullptr) {
        std::printf("%s: Assimp cannot read it: %s\n", path.c_str(), importer.GetErrorString());
        return false;
    }
    const ComparisonReport report = compareScenes(ours.scene, *theirs);
    for (const std::string& fault : report.faults) {
        std::printf("%s: %s\n", path.c_str(), fault.c_str());
    }
    std::printf("%s: %s on %d nodes, %d meshes, %zu corners (read in %.3f s)\n", path.c_str(),
                report.faults.empty() ? "agrees" : "DIFFERS", report.nodes, report.meshes, report.corners,
                seconds.count());
    return report.faults.empty();
}

} // namespace

int main(int argc, char** argv)
{
    const std::string first = argc > 1 ? argv[1] : "";
    if (first == "--write-grid" && argc == 5) {
        return writeGrid(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    }
    if (argc < 2 || first.rfind("--", 0) == 0) {
        std::fprintf(stderr, "usage: fbx_crosscheck FILE...\n       fbx_crosscheck --write-grid OUT MESHES CELLS\n");
        return 2;
    }
    bool allAgree = true;
    for (int i = 1; i < argc; ++i) {
        allAgree = check(argv[i]) && allAgree;
    }
    return allAgree ? 0 : 1;
}
