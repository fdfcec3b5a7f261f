// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/Stage.h"

#include <cstdint>
#include <cstdio>
#include <fstream>

#include "platform/places.h"

namespace {

// "../bin/highs.rdx" for the first stage, "../bin/highs_forest.rdx" for the forest.
std::string stageFile(const Stage& stage, const std::string& folder, const std::string& name,
                      const std::string& extension)
{
    const bool first = &stage == &stages[0];
    return "../bin/" + folder + name + (first ? "" : "_" + std::string(stage.name)) + extension;
}

// Folds the bytes of `path` into `hash`; false when the file cannot be read.
bool hashFile(const std::string& path, uint64_t& hash)
{
    std::ifstream file(platform::readPath(path), std::ios::binary);
    if (!file) return false;
    char buffer[1 << 16];
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        for (std::streamsize i = 0; i < file.gcount(); ++i) {
            hash = (hash ^ static_cast<unsigned char>(buffer[i])) * 0x100000001b3ull;
        }
    }
    return !file.bad();
}

}  // namespace

const Stage* findStage(const std::string& name)
{
    for (const Stage& stage : stages) {
        if (name == stage.name) return &stage;
    }
    return nullptr;
}

StagePaths stagePaths(const Stage& stage)
{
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
    uint64_t hash = 0xcbf29ce484222325ull;
    for (const std::string& path : {paths.checkpoints, paths.worldScene}) {
        if (!hashFile(path, hash)) {
            error = path + ": cannot be read to identify the stage";
            return "";
        }
    }
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return digits;
}
