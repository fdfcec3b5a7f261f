// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>
#include "platform/files.h"

namespace {

// Two processes replacing the same file over and over at once (two games started together,
// each writing the world cache) both succeed every time, and the file is always one of the
// two whole, never a mix or a cut.
TEST(ReplaceFile, TwoProcessesWritingAtOnceEachLeaveAWholeFile)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("rallodex_files_test_" + std::to_string(::getpid()));
    const std::string first(1 << 21, 'a');
    const std::string second(1 << 21, 'b');
    pid_t writers[2];
    for (int i = 0; i < 2; ++i) {
        writers[i] = ::fork();
        ASSERT_GE(writers[i], 0);
        if (writers[i] == 0) {
            std::string error;
            for (int round = 0; round < 20; ++round) {
                if (!platform::replaceFile(path.string(), i == 0 ? first : second, error)) ::_exit(1);
            }
            ::_exit(0);
        }
    }
    for (pid_t writer : writers) {
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer failed";
    }
    std::ifstream in(path, std::ios::binary);
    const std::string written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_TRUE(written == first || written == second) << "the file holds " << written.size() << " bytes of a mix";
    for (pid_t writer : writers) {
        EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp" + std::to_string(writer)));
    }
    std::filesystem::remove(path);
}

// A writer clears the temporaries of the file that processes no longer running left (a crash
// in the middle of a write), and nothing else: not a running writer's, not another file's.
TEST(ReplaceFile, TemporariesOfProcessesThatAreGoneAreRemoved)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("rallodex_stale_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ASSERT_GT(gone, 0);
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    const pid_t running = ::fork();
    if (running == 0) {
        ::pause();
        ::_exit(0);
    }
    ASSERT_GT(running, 0);
    const std::string path = (folder / "highs.rdx").string();
    const std::string left = path + ".tmp" + std::to_string(gone);
    const std::vector<std::string> kept{path + ".tmp" + std::to_string(running), path + ".tmpx",
                                        (folder / ("ghost.rdx.tmp" + std::to_string(gone))).string()};
    for (const std::string& name : kept) std::ofstream(name) << "x";
    std::ofstream(left) << "x";

    std::string error;
    EXPECT_TRUE(platform::replaceFile(path, "new", error)) << error;
    EXPECT_FALSE(fs::exists(left));
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(name)) << name;
    ::kill(running, SIGKILL);
    ::waitpid(running, nullptr, 0);
    fs::remove_all(folder);
}

} // namespace
