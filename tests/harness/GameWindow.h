// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <GL/gl.h>
#include <gtest/gtest.h>
#include <cstdint>
#include <vector>
#include "app/FrameLoop.h"
#include <memory>
#include "app/App.h"
#include "app/Input.h"
#include "app/RenderScene.h"
#include "app/Screens.h"
#include "harness/DataFolder.h"
#include "harness/FrameRead.h"
#include "app/Window.h"
#include "platform/clock.h"
#include "platform/cursor.h"
#include "platform/events.h"

// The real game core in a real full-screen window: a fresh App, the window with its
// start-up, and the frame loop driven pass by pass, the race screen up (as --stage starts it). Keys and window events go in through
// the platform layer's event queue, the same way a player's arrive. The game's clock is a
// fake one that moves `frameTicks` before each frame (1/60 s unless a test sets another), so
// a test runs the same steps however fast this machine draws.
class GameWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        useGameDataFolder();
        owned = std::make_unique<App>();
        app = owned.get();
        app->paced = false;
        platform::useFakeCounter(&clockTicks, ticksPerSecond);
        ASSERT_EQ(createWindow(*app, "Rallodex", 1024, 768), windowOk);
        driveNewRace(*app);
        // The window system's own events of the new window arrive before any injected ones.
        ASSERT_TRUE(settle());
    }

    void TearDown() override
    {
        destroyWindow(*app);
        platform::useFakeCounter(nullptr, 0);
        owned.reset();
    }

    // Handles every waiting event without drawing. Returns false once the quit message came.
    bool settle()
    {
        for (;;) {
            const PassResult result = dispatchNextMessage(*app);
            if (result == PassResult::Quit) {
                return false;
            }
            if (result == PassResult::Idle && !platform::eventsWaiting()) {
                return true;
            }
        }
    }

    // Handles waiting events, then draws `count` frames (none while paused or minimised).
    void runFrames(int count)
    {
        for (int drawn = 0; drawn < count;) {
            ASSERT_TRUE(settle()) << "the game quit";
            if (!app->ui.active || app->ui.paused) {
                return;
            }
            clockTicks += frameTicks;
            if (framePass(*app) == PassResult::Frame) {
                ++drawn;
            }
        }
    }

    std::unique_ptr<App> owned;
    App* app = nullptr;  // the game under test
    static constexpr std::int64_t ticksPerSecond = 6000;
    std::int64_t clockTicks = 1000000;
    std::int64_t frameTicks = ticksPerSecond / 60;

    void press(platform::Key key)
    {
        platform::injectKey(key, true);
        platform::injectKey(key, false);
    }

    // Handles waiting events and draws one scene frame without presenting it, then reads
    // the picture back: bottom row first, RGB.
    std::vector<std::uint8_t> drawAndReadFrame()
    {
        EXPECT_TRUE(settle());
        sampleInput(*app);
        drawRaceView(*app);
        return readBackBuffer();
    }

    // Pixels of a rectangle (x, y from the lower left) that are pure white in `after` and
    // were not in `before`: the text the game draws in white between two frames.
    int newWhitePixels(const std::vector<std::uint8_t>& before, const std::vector<std::uint8_t>& after, int x0,
                       int y0, int x1, int y1)
    {
        const auto white = [](const std::vector<std::uint8_t>& frame, std::size_t at) {
            return frame[at] == 255 && frame[at + 1] == 255 && frame[at + 2] == 255;
        };
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const std::size_t at = (static_cast<std::size_t>(y) * 1024 + x) * 3;
                count += (white(after, at) && !white(before, at)) ? 1 : 0;
            }
        }
        return count;
    }
};
