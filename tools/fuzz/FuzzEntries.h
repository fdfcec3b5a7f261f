// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include "app/SettingsFile.h"
#include "content/Model.h"
#include "content/ModelCache.h"
#include "content/TextureTable.h"
#include "platform/bmp/bmp.h"
#include "platform/fbx/SceneReader.h"
#include "race/CheckpointList.h"
#include "race/GhostFile.h"
#include "race/HighscoreTable.h"
#include "sim/VerifyRunFile.h"

// The readers' entry points for the fuzzers and for the replay of their corpus: each takes
// arbitrary bytes and must come back with a result or an error, never a crash or a hang.
// The file readers get the bytes through a scratch file of this process.
namespace fuzz {

inline std::filesystem::path scratchFile(const char* name)
{
    static const std::filesystem::path folder = [] {
        const std::filesystem::path made =
            std::filesystem::temp_directory_path() / ("rallodex-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(made);
        return made;
    }();
    return folder / name;
}

inline std::string writeScratch(const char* name, const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path path = scratchFile(name);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path.string();
}

inline void fbxBytes(const std::uint8_t* data, std::size_t size)
{
    fbx::loadBytes(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.fbx");
}

inline void cacheFile(const std::uint8_t* data, std::size_t size)
{
    Model world;
    TextureTable table;
    readCache(world, table, writeScratch("world.rdx", data, size), "");
}

inline void checkpointFile(const std::uint8_t* data, std::size_t size)
{
    CheckpointList list;
    std::string error;
    list.load(error, writeScratch("checkpoints.rdx", data, size));
}

// A bad table is moved aside under a new name; those copies go, so each run starts alike.
inline void highscoreFile(const std::uint8_t* data, std::size_t size)
{
    HighscoreTable table;
    table.load(writeScratch("highs.rdx", data, size));
    for (const auto& entry : std::filesystem::directory_iterator(scratchFile("highs.rdx").parent_path())) {
        std::filesystem::remove(entry.path());
    }
}

// A ghost that reads is also played back, before, inside and after its samples.
inline void ghostBytes(const std::uint8_t* data, std::size_t size)
{
    GhostRun run;
    std::string fault;
    if (!decodeGhost(std::string(reinterpret_cast<const char*>(data), size), run, fault)) return;
    for (const double seconds : {-2.0, 0.0, run.timeMs / 2000.0, run.timeMs / 1000.0, 1e9}) ghostSampleAt(run, seconds);
}

// A run file given to --verify: read, checked and, where it names an installed stage of the
// same content, raced again; whatever the bytes, a verdict.
inline void runFile(const std::uint8_t* data, std::size_t size)
{
    verifyRunFile(writeScratch("run.rdx", data, size), "fuzz");
}

inline void bmpFile(const std::uint8_t* data, std::size_t size)
{
    std::string error;
    readBmp(writeScratch("picture.bmp", data, size), error);
}

// Whatever loads is saved and read back, which must then load without a notice; the files
// kept aside go, so each run starts alike.
inline void settingsFile(const std::uint8_t* data, std::size_t size)
{
    SettingsFile file(writeScratch("settings.toml", data, size));
    std::string notice;
    const Settings settings = file.load(notice);
    if (file.save(settings).empty()) {
        SettingsFile reread(file.path());
        if (!(reread.load(notice) == settings) || !notice.empty()) __builtin_trap();
    }
    for (const auto& entry : std::filesystem::directory_iterator(scratchFile("settings.toml").parent_path())) {
        std::filesystem::remove_all(entry.path());
    }
}

} // namespace fuzz
