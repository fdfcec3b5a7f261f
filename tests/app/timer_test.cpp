// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <cstdint>
#include "app/FramePacer.h"
#include "app/FrameClock.h"
#include "platform/clock.h"

namespace {

// Ticks of 1/1024 ms keep every figure exact in single precision.
constexpr std::int64_t ticksPerMs = 1024;
constexpr std::int64_t ticksPerSecond = 1000 * ticksPerMs;

class FakeClock : public ::testing::Test {
protected:
    void SetUp() override { platform::useFakeCounter(&now, ticksPerSecond); }
    void TearDown() override { platform::useFakeCounter(nullptr, 0); }
    void advanceMs(std::int64_t ms) { now += ms * ticksPerMs; }

    std::int64_t now = 7 * ticksPerSecond;
};

using FramePacerTest = FakeClock;

TEST(FrameClock, GivesEachFrameItsOwnTimeAndTheRateOverTenFrames)
{
    FrameClock clock;
    std::int64_t now = 7 * ticksPerSecond;
    clock.tick(now, ticksPerSecond);
    EXPECT_FLOAT_EQ(clock.seconds(), 1.0f / 60.0f);  // the first frame has nothing to count from
    for (int frame = 0; frame < 10; ++frame) {
        now += 20 * ticksPerMs;
        clock.tick(now, ticksPerSecond);
        EXPECT_NEAR(clock.seconds(), 0.020f, 1e-6f);
    }
    EXPECT_NEAR(clock.fps(), 50.0f, 1e-3f);
    now += 5 * ticksPerSecond;  // a stall counts as the longest frame, never as five seconds
    clock.tick(now, ticksPerSecond);
    EXPECT_FLOAT_EQ(clock.seconds(), FrameClock::longestFrame);
}

// After a pause, the help page or a menu the first frame counts as one 60th of a second, so
// nothing that moves with the frame's time jumps by the time the game stood still.
TEST(FrameClock, AHeldClockDoesNotCountTheTimeItWasHeld)
{
    FrameClock clock;
    std::int64_t now = 7 * ticksPerSecond;
    clock.tick(now, ticksPerSecond);
    now += 20 * ticksPerMs;
    clock.tick(now, ticksPerSecond);
    clock.hold();
    now += 30 * ticksPerMs;
    clock.tick(now, ticksPerSecond);
    EXPECT_FLOAT_EQ(clock.seconds(), 1.0f / 60.0f);
    now += 20 * ticksPerMs;
    clock.tick(now, ticksPerSecond);
    EXPECT_NEAR(clock.seconds(), 0.020f, 1e-6f);
}

TEST_F(FramePacerTest, WaitsForTheNextSixtiethAndNeverMakesUpForLateFrames)
{
    FramePacer pacer(62.5); // 16 ms a frame
    EXPECT_EQ(pacer.secondsToWait(), 0.0);
    pacer.wait(); // first frame: no wait, boundary 16 ms ahead
    advanceMs(4);
    EXPECT_NEAR(pacer.secondsToWait(), 0.012, 1e-9);
    advanceMs(12);
    EXPECT_EQ(pacer.secondsToWait(), 0.0);
    pacer.wait(); // on time: the next boundary is one frame on
    advanceMs(100); // a slow frame
    EXPECT_EQ(pacer.secondsToWait(), 0.0);
    pacer.wait();
    advanceMs(1);
    EXPECT_NEAR(pacer.secondsToWait(), 0.015, 1e-9); // counts from the late frame, no burst
}

} // namespace
