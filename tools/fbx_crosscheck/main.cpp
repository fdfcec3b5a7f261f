// SPDX-License-Identifier: GPL-3.0-or-later
// fbx_crosscheck [--known LIST] FILE...           compares our reading of each file with Assimp's
// fbx_crosscheck --write-grid OUT MESHES CELLS  writes a generated grid scene
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <assimp/Importer.hpp>
#include <assimp/config.h>

#include "Comparison.h"
#include "GridScene.h"
#include "KnownDifferences.h"
#include "platform/fbx/SceneReader.h"
#include "platform/fbx/SceneWriter.h"

namespace {

int writeGrid(const std::string& path, int meshes, int cells)
{
    // std::atoi gives 0 for text that is not a number, so that lands here too; 2 is the same exit
    // status as usage().
    if (meshes <= 0 || cells <= 0) {
        std::fprintf(stderr, "fbx_crosscheck: MESHES and CELLS must be positive\n");
        return 2;
    }
    const std::string error = fbx::writeFile(gridScene(meshes, cells), path);
    if (!error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // Each cell counts as two triangles, e.g. CELLS 10 prints 200 per mesh.
    std::printf("%s: %d meshes of %d triangles written\n", path.c_str(), meshes, 2 * cells * cells);
    return 0;
}

// A file both readers refuse agrees when ours gives its reason in one line.
bool bothRefuse(const std::string& path, const fbx::LoadResult& ours, const char* theirError)
{
    // Both messages are printed whatever the result; agreement only needs our reason to hold no
    // line break.
    const bool oneLine = ours.error.find('\n') == std::string::npos;
    std::printf("%s: refused by both (Assimp: %s)\n%s\n", path.c_str(), theirError, ours.error.c_str());
    return oneLine;
}

bool check(const std::string& path, KnownDifferences& known)
{
    // Only our own loadFile is timed, not Assimp's read.
    const auto start = std::chrono::steady_clock::now();
    const fbx::LoadResult ours = fbx::loadFile(path);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    Assimp::Importer importer;
    // With pivots not preserved, Assimp folds FBX pivot transforms into the nodes rather than
    // adding helper nodes; flags 0 asks for no post-processing.
    importer.SetPropertyBool(AI_CONFIG_IMPORT_FBX_PRESERVE_PIVOTS, false);
    const aiScene* theirs = importer.ReadFile(path, 0);
    // Of the refusals, only both refusing can agree; either reader refusing alone makes the file
    // differ.
    if (theirs == nullptr) {
        if (!ours.ok()) {
            return bothRefuse(path, ours, importer.GetErrorString());
        }
        std::printf("%s: Assimp cannot read it (%s), ours does\n", path.c_str(), importer.GetErrorString());
        return false;
    }
    if (!ours.ok()) {
        std::printf("%s\n", ours.error.c_str());
        return false;
    }
    for (const std::string& note : ours.notes) {
        std::printf("%s\n", note.c_str());
    }
    const ComparisonReport report = compareScenes(ours.scene, *theirs);
    int unexplained = 0;
    for (const std::string& fault : report.faults) {
        // A fault found in the list is still printed, with "known: " in front, but does not count
        // against the file; explains() also marks the entry used.
        const bool explained = known.explains(path, fault);
        unexplained += !explained;
        std::printf("%s: %s%s\n", path.c_str(), explained ? "known: " : "", fault.c_str());
    }
    std::printf("%s: %s on %d nodes, %d meshes, %zu corners (read in %.3f s)\n", path.c_str(),
                unexplained == 0 ? "agrees" : "DIFFERS", report.nodes, report.meshes, report.corners,
                seconds.count());
    return unexplained == 0;
}

int usage()
{
    std::fprintf(stderr, "usage: fbx_crosscheck [--known LIST] FILE...\n"
                         "       fbx_crosscheck --write-grid OUT MESHES CELLS\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // The argc test keeps argv[1] from being read when no argument is given.
    const std::string first = argc > 1 ? argv[1] : "";
    // With any other argument count, "--write-grid" falls through and is caught as an option by
    // the "--" test below.
    if (first == "--write-grid" && argc == 5) {
        return writeGrid(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    }
    int next = 1;
    KnownDifferences known;
    if (first == "--known" && argc > 2) {
        std::string error;
        if (!known.load(argv[2], error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
        next = 3;
    }
    // Also catches "--known" with nothing after it, where next stays at 1 and argv[1] starts with
    // "--".
    if (next >= argc || std::string(argv[next]).rfind("--", 0) == 0) {
        return usage();
    }
    bool allAgree = true;
    for (int i = next; i < argc; ++i) {
        // check() comes first in the && so that every file is checked even after one differs.
        allAgree = check(argv[i], known) && allAgree;
    }
    // An entry no file gave also fails the run: exit 1 for any difference, 2 for usage errors.
    for (const std::string& unused : known.unused()) {
        std::printf("known difference that did not occur: %s\n", unused.c_str());
        allAgree = false;
    }
    return allAgree ? 0 : 1;
}
