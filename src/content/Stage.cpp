// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/Stage.h"

#include "content/FileHash.h"

namespace {

// "../bin/highs.rdx" for the first stage, "../bin/highs_forest.rdx" for the forest.
std::string stageFile(const Stage& stage, const std::string& folder, const std::string& name,
                      const std::string& extension)
{
    // The first stage is known by its address in stages. Only that entry keeps the unsuffixed
    // names, and a copy of it elsewhere gets "_alpine".
    const bool first = &stage == &stages[0];
    return "../bin/" + folder + name + (first ? "" : "_" + std::string(stage.name)) + extension;
}

}  // namespace

const Stage* findStage(const std::string& name)
{
    // An exact, case-sensitive match on the name; the first match wins.
    for (const Stage& stage : stages) {
        if (name == stage.name) return &stage;
    }
    return nullptr;
}

StagePaths stagePaths(const Stage& stage)
{
    // The paths follow the order of StagePaths' fields, which this brace initialization relies on.
    return StagePaths{stageFile(stage, "", "checkpoints", ".rdx"),
                      stageFile(stage, "gfx/models/", "world", ".fbx"),
                      stageFile(stage, "gfx/models/", "world", ".rdx"),
                      stageFile(stage, "gfx/", "skybox", "/"),
                      stageFile(stage, "", "highs", ".rdx"),
                      stageFile(stage, "", "ghost", ".rdx"),
                      stageFile(stage, "", "lastrun", ".rdx")};
}

std::string stageContentHash(const StagePaths& paths, std::string& error)
{
    uint64_t hash = fileHashStart;
    // The course file is folded in before the world scene, into one running hash. Either file
    // being unreadable stops the hash and returns empty.
    for (const std::string& path : {paths.checkpoints, paths.worldScene}) {
        if (!foldFileHash(path, hash)) {
            error = path + ": cannot be read to identify the stage";
            return "";
        }
    }
    return hashDigits(hash);
}
