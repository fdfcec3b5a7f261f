// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>
#include <filesystem>
#include <string>

// Runs the test process the way the game runs: in a working folder beside a "bin" data
// folder. The data is the generated content of the repository's bin/, linked in; the
// highscore file is a copy, so no test ever touches a player's times.
inline std::filesystem::path useGameDataFolder()
{
    namespace fs = std::filesystem;
    static const fs::path run = [] {
        const fs::path source = fs::path(TEST_SOURCE_DIR).parent_path() / "bin";
        const fs::path root = fs::path(testing::TempDir()) / ("rallodex-data-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "bin");
        fs::create_directories(root / "run");
        for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
            const fs::path target = root / "bin" / entry.path().filename();
            if (entry.path().filename() == "highs.rdx") {
                fs::copy_file(entry.path(), target);
            } else {
                fs::create_symlink(entry.path(), target);
            }
        }
        return root / "run";
    }();
    std::filesystem::current_path(run);
    return run;
}
