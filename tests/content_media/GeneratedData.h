// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>

// Runs the content tool built beside this test program into a fresh data folder "bin" and
// returns that folder; "run" beside it is a working folder from which the game's paths
// "../bin/..." reach the data.
inline std::filesystem::path generateData(const std::string& name)
{
    namespace fs = std::filesystem;
    const fs::path tool = fs::read_symlink("/proc/self/exe").parent_path() / "rallodex-content";
    const fs::path root = fs::path(testing::TempDir()) / ("rallodex-media-" + std::to_string(getpid())) / name;
    fs::remove_all(root);
    fs::create_directories(root / "run");
    std::string command = "'";  // built piece by piece: GCC 12 warns falsely on "..." + string
    command.append(tool.string()).append("' '").append((root / "bin").string()).append("'");
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return root / "bin";
}

// The data made once for the whole test program.
inline const std::filesystem::path& sharedData()
{
    static const std::filesystem::path data = generateData("shared");
    return data;
}
