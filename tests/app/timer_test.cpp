// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <cstdint>
#include "app/FramePacer.h"
#include "app/Timer.h"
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

using TimerTest = FakeClock;
using FramePacerTest = FakeClock;

TEST_F(TimerTest, AveragingTimerMeasuresFirstReadThenEveryTenth)
{
    Timer timer(10, true);
    advanceMs(200);
    EXPECT_FLOAT_EQ(timer.readMs(), 20.0f); // the time since construction over 10
    for (int read = 1; read <= 9; ++read) {
        advanceMs(read == 5 ? 300 : 10);
        EXPECT_FLOAT_EQ(timer.readMs(), 20.0f) << "read " << read << " repeats the last value";
    }
    advanceMs(10);
    EXPECT_FLOAT_EQ(timer.readMs(), 39.0f); // (8 x 10 + 300 + 10) / 10: the last ten reads
}

TEST_F(TimerTest, TotalTimerReturnsTimeSinceConstructionOnEveryRead)
{
    Timer timer(1, false);
    advanceMs(1500);
    EXPECT_FLOAT_EQ(timer.readMs(), 1500.0f);
    advanceMs(250);
    EXPECT_FLOAT_EQ(timer.readMs(), 1750.0f);
}

TEST_F(TimerTest, ResetClearsAndMakesTheNextReadMeasure)
{
    Timer timer(10, true);
    timer.reset();
    EXPECT_EQ(timer.frequency, 0);
    EXPECT_EQ(timer.start, 0);
    EXPECT_EQ(timer.lastMs, 0.0);
    EXPECT_EQ(timer.reads, 10);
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
