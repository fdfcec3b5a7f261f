// SPDX-License-Identifier: GPL-3.0-or-later
// The whole start-up in a real window with a file it cannot run without damaged: one line
// naming the file, then an orderly stop with the start-up failure code; with a damaged
// highscore file it starts all the same and keeps the old file aside.
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>
#include "ScratchFolder.h"
#include <memory>
#include "app/App.h"
#include "app/Window.h"

namespace {

// Starts the game core in a fresh App; returns what the window creation returned and what
// the start-up said on the terminal.
int startGame(std::string& said)
{
    const auto app = std::make_unique<App>();
    testing::internal::CaptureStderr();
    const int result = createWindow(*app, "Rallodex", 1024, 768);
    said = testing::internal::GetCapturedStderr();
    if (result == windowOk) destroyWindow(*app);
    return result;
}

struct StartCase {
    const char* what;
    std::vector<const char*> missing;
    std::vector<std::pair<const char*, std::string>> written;
    const char* named;
};

TEST(BadStart, WithoutAFileItNeedsTheGameNamesItAndStopsWithTheStartUpCode)
{
    const std::vector<StartCase> cases = {
        {"no world", {"../bin/gfx/models/world.rdx", "../bin/gfx/models/world.fbx"}, {}, "world.fbx"},
        {"garbled car", {}, {{"../bin/gfx/models/auto2.fbx", std::string("Kaydara FBX Binary  \0garbage", 28)}}, "auto2.fbx"},
        {"no course", {"../bin/checkpoints.rdx"}, {}, "checkpoints.rdx"},
        {"one checkpoint", {}, {{"../bin/checkpoints.rdx", "1\r\n0,0,0,1,0,0,0,1,0,0,0,1\r\n"}}, "checkpoints.rdx"},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder folder;
        for (const char* path : c.missing) ScratchFolder::remove(path);
        for (const auto& [path, bytes] : c.written) ScratchFolder::write(path, bytes);
        std::string said;
        EXPECT_EQ(startGame(said), windowStartUpFailed);
        ASSERT_FALSE(said.empty());
        const std::string last = said.substr(said.find_last_of('\n', said.size() - 2) + 1);
        EXPECT_NE(last.find(c.named), std::string::npos) << said;
    }
}

TEST(BadStart, AGarbledHighscoreFileIsKeptAsideAndTheGameStarts)
{
    ScratchFolder folder;
    const std::string garbled = "3\r\r\n1000\r\r\nten\r\r\n";
    ScratchFolder::write("../bin/highs.rdx", garbled);
    std::string said;
    EXPECT_EQ(startGame(said), windowOk);
    EXPECT_NE(said.find("highs.rdx"), std::string::npos) << said;
    EXPECT_EQ(ScratchFolder::read("../bin/highs.rdx.bad"), garbled);
}

}  // namespace
