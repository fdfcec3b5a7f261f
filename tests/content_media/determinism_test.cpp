// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include "GeneratedData.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as empty.
std::string contents(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Names are relative to folder, so files from the two runs compare under the same keys.
std::set<std::string> filesBelow(const fs::path& folder)
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) names.insert(fs::relative(entry.path(), folder).string());
    }
    return names;
}

// Generates the data a second time, into the sibling "again" folder, to compare it with the shared
// run.
TEST(GeneratedMedia, EveryRunWritesTheSameFilesAndNoTemporaries)
{
    const fs::path first = sharedData();
    const fs::path second = generateData("again");
    const std::set<std::string> media = {
        "gfx/tacho.png", "gfx/nadel.png", "gfx/menu.bmp", "gfx/BigGlow3.bmp", "gfx/Halo3.bmp", "gfx/HardGlow2.bmp",
        "gfx/Streaks4.bmp", "gfx/blase.bmp", "gfx/water.bmp", "gfx/skybox/back.bmp", "gfx/skybox/down.bmp",
        "gfx/skybox/front.bmp", "gfx/skybox/left.bmp", "gfx/skybox/right.bmp", "gfx/skybox/up.bmp",
        "sounds/music/baby.mp3",
    };
    for (const fs::path& run : {first, second}) {
        std::set<std::string> inMediaFolders;
        for (const std::string& name : filesBelow(run)) {
            // Keeps files under gfx/skybox/ or sounds/, and files directly in gfx/: "gfx/a.bmp"
            // has no '/' from index 4 on, while "gfx/x/a.bmp" has one at 5 and is dropped.
            if (name.starts_with("gfx/skybox/") || name.starts_with("sounds/") ||
                (name.starts_with("gfx/") && name.find('/', 4) == std::string::npos)) {
                inMediaFolders.insert(name);
            }
        }
        for (const std::string& name : media) EXPECT_TRUE(inMediaFolders.count(name)) << name << " missing";
        for (const std::string& name : inMediaFolders) {
            // Any name containing "tmp" counts as a leftover temporary file.
            EXPECT_EQ(name.find("tmp"), std::string::npos) << "leftover " << name;
        }
    }
    for (const std::string& name : media) {
        // EXPECT_TRUE on the comparison keeps gtest from printing both whole files when they
        // differ.
        EXPECT_TRUE(contents(first / name) == contents(second / name)) << name << " differs between runs";
    }
}

}  // namespace
