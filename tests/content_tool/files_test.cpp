// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include "content_media/GeneratedData.h"

namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Runs the tool on `data`, its messages going to `messages`; returns its exit status.
int runTool(const fs::path& data, const fs::path& messages)
{
    // Each path is wrapped in single quotes for the shell; the tool is found beside the running
    // test binary through /proc/self/exe, and its stderr is redirected into `messages`.
    std::string command = "'";
    command.append((fs::read_symlink("/proc/self/exe").parent_path() / "rallodex-content").string());
    command.append("' '").append(data.string()).append("' 2>'").append(messages.string()).append("'");
    const int status = std::system(command.c_str());
    // A normal exit yields the tool's own exit code; a run ended by a signal yields -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(GeneratedFiles, TwoRunsWriteTheSameBytes)
{
    const fs::path first = sharedData();
    const fs::path second = generateData("world-again");
    std::set<std::string> compared;
    // Every entry under gfx/models from the first run is compared byte for byte with the entry at
    // the same relative path in the second run.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(first / "gfx" / "models")) {
        const fs::path name = fs::relative(entry.path(), first);
        EXPECT_TRUE(contents(first / name) == contents(second / name)) << name << " differs between runs";
        EXPECT_EQ(name.string().find("tmp"), std::string::npos) << "leftover " << name;
        compared.insert(name.string());
    }
    EXPECT_TRUE(contents(first / "checkpoints.rdx") == contents(second / "checkpoints.rdx"));
    // The set proves world.fbx was actually walked, so an empty models folder cannot pass.
    EXPECT_TRUE(compared.count("gfx/models/world.fbx"));
    // Binary reads keep the "\r\r\n" endings, so a fresh highscore file is exactly a zero count.
    EXPECT_EQ(contents(first / "highs.rdx"), "0\r\r\n");
}

TEST(GeneratedFiles, ARerunKeepsThePlayersHighscoresAndDropsTheOldWorldCache)
{
    const fs::path data = generateData("rerun");
    // This seeds two scores and a stale world cache, so the rerun must keep one file and remove
    // the other.
    const std::string scores = "2\r\r\n61234\r\r\n75000\r\r\n";
    std::ofstream(data / "highs.rdx", std::ios::binary) << scores;
    std::ofstream(data / "gfx" / "models" / "world.rdx", std::ios::binary) << "0\r\r\n";
    ASSERT_EQ(runTool(data, data.parent_path() / "messages.txt"), 0);
    EXPECT_EQ(contents(data / "highs.rdx"), scores);
    EXPECT_FALSE(fs::exists(data / "gfx" / "models" / "world.rdx"));
}

TEST(GeneratedFiles, AnUnusableDataFolderIsNamedInOneLine)
{
    // The pid keeps concurrent test processes from sharing this folder.
    const fs::path root = fs::path(testing::TempDir()) / ("rallodex-world-" + std::to_string(getpid()));
    fs::create_directories(root);
    std::ofstream(root / "blocker") << "a file where a folder should be";
    const fs::path messages = root / "messages.txt";
    // Because `blocker` is a regular file, blocker/bin cannot be created, and the tool must exit
    // with 1.
    EXPECT_EQ(runTool(root / "blocker" / "bin", messages), 1);
    const std::string text = contents(messages);
    EXPECT_NE(text.find((root / "blocker").string()), std::string::npos) << text;
    // Exactly one newline means the failure is reported on a single line.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
}

} // namespace
