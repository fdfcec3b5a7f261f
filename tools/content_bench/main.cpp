// SPDX-License-Identifier: GPL-3.0-or-later
// Times of loading the generated world, measured in one run: the import from the scene
// (which also writes the cache), the cache write alone, the cache read, and the welding of
// the world's corners by hash and by the literal newest-first search, with their ratios.
//   rallodex-content-bench [world.fbx [cache file]]
// Run it with the working directory beside the data folder "../bin", under a display: the
// import uploads the world's pictures as OpenGL textures, as the game does.
#include <IL/il.h>
#include <IL/ilu.h>
#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>
#include "content/ModelCache.h"
#include "content/Welding.h"
#include "content/SceneImport.h"
#include "content/Stage.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A hidden window whose OpenGL context takes the texture uploads.
bool openGl()
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    return window != nullptr && SDL_GL_CreateContext(window) != nullptr;
}

// The mesh's triangle corners as the import expands them before welding.
std::vector<CornerVertex> cornersOf(const Mesh& mesh)
{
    std::vector<CornerVertex> corners(static_cast<std::size_t>(mesh.indexCount), CornerVertex{});
    for (std::size_t k = 0; k < corners.size(); ++k) {
        const auto v = 4 * static_cast<std::size_t>(mesh.indices[k]);
        for (std::size_t i = 0; i < 3; ++i) {
            corners[k][i] = mesh.positions[v + i];
            corners[k][3 + i] = mesh.normals[v + i];
        }
        if (!mesh.textured) continue;
        const auto t = 2 * static_cast<std::size_t>(mesh.cornerTexIndices[k]);
        corners[k][6] = mesh.texCoords[t];
        corners[k][7] = mesh.texCoords[t + 1];
    }
    return corners;
}

struct WeldTimes {
    double hashed = 0.0, literal = 0.0;
    std::size_t corners = 0, vertices = 0, largest = 0;
    bool same = true;
};

WeldTimes weldWorld(const Model& world)
{
    WeldTimes times;
    for (const Mesh& mesh : world.meshes) {
        const std::vector<CornerVertex> corners = cornersOf(mesh);
        Clock::time_point start = Clock::now();
        const WeldedMesh hashed = weldCorners(corners);
        times.hashed += secondsSince(start);
        start = Clock::now();
        const WeldedMesh literal = weldLiterally(corners);
        times.literal += secondsSince(start);
        times.same = times.same && hashed.cornerToVertex == literal.cornerToVertex && hashed.vertices == literal.vertices;
        times.corners += corners.size();
        times.vertices += hashed.vertices.size();
        times.largest = std::max(times.largest, corners.size());
    }
    return times;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string scene = argc > 1 ? argv[1] : stagePaths(stages[0]).worldScene;
    const std::string cache =
        argc > 2 ? argv[2] : (std::filesystem::temp_directory_path() / "rallodex-content-bench.rdx").string();
    if (!openGl()) {
        std::fprintf(stderr, "rallodex-content-bench: no OpenGL context: %s\n", SDL_GetError());
        return 1;
    }
    ilInit();
    iluInit();

    CarModel car;
    Model imported, unusedStart, unusedFinish;
    TextureTable importTable;
    Clock::time_point start = Clock::now();
    if (!importScene(scene, ModelKind::World, car, imported, unusedStart, unusedFinish, importTable, cache)) return 1;
    const double importWithWrite = secondsSince(start);

    start = Clock::now();
    if (!writeCache(imported, importTable, cache, "")) return 1;
    const double write = secondsSince(start);

    Model cached;
    TextureTable cacheTable;
    start = Clock::now();
    if (!readCache(cached, cacheTable, cache, "")) return 1;
    const double read = secondsSince(start);

    const WeldTimes weld = weldWorld(imported);
    std::remove(cache.c_str());

    const double import = importWithWrite - write;
    std::printf("world: %d meshes, %zu corners welded into %zu vertices, largest mesh %zu corners\n", imported.count,
                weld.corners, weld.vertices, weld.largest);
    std::printf("import from the scene with its cache write %8.3f s (target under 3 s)\n", importWithWrite);
    std::printf("  of which the cache write alone           %8.3f s\n", write);
    std::printf("cache read                                 %8.3f s (target under 1 s)\n", read);
    std::printf("weld by hash                               %8.3f s\n", weld.hashed);
    std::printf("weld by the newest-first search            %8.3f s (%s)\n", weld.literal,
                weld.same ? "same vertices and order" : "DIFFERENT RESULT");
    std::printf("ratios: first start / later start %.1f, import without the write / cache read %.1f, "
                "newest-first weld / hash weld %.1f\n",
                importWithWrite / read, import / read, weld.literal / weld.hashed);
    return weld.same ? 0 : 1;
}
