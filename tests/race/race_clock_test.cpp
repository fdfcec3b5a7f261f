// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include "race/CheckpointList.h"
#include "race/HighscoreTable.h"
#include "race/RaceClock.h"
#include "race/RaceState.h"

namespace {

TEST(ClockText, SplitsMinutesSecondsAndMilliseconds)
{
    const struct {
        int ms;
        const char* text;
    } cases[] = {
        {0, "00:00:000"}, {83456, "01:23:456"}, {59999, "00:59:999"}, {60000, "01:00:000"}, {3660000, "61:00:000"},
    };
    for (const auto& c : cases) EXPECT_EQ(clockText(c.ms), c.text) << c.ms;
}

TEST(ResultRows, BestFiveWithEveryEqualTimeGreen)
{
    HighscoreTable table;
    table.times = {100, 200, 200, 300, 400, 500, 600};
    const std::vector<ResultRow> rows = resultRows(table, 200);
    ASSERT_EQ(rows.size(), 5u);
    const char* texts[] = {"1: 00:00:100", "2: 00:00:200", "3: 00:00:200", "4: 00:00:300", "5: 00:00:400"};
    const bool green[] = {false, true, true, false, false};
    const float y[] = {0.05f, 0.0f, -0.05f, -0.1f, -0.15f};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(rows[i].text, texts[i]);
        EXPECT_EQ(rows[i].current, green[i]) << i;
        EXPECT_NEAR(rows[i].y, y[i], 1e-6f) << i;
    }
    table.times = {100, 200};
    EXPECT_EQ(resultRows(table, 100).size(), 2u);
}

// Checkpoints every 100 units along +x and a point that runs along the axis at a steady
// speed, stepped 1/60 s at a time as the simulation steps.
class RaceTiming : public testing::Test {
protected:
    void course(int count)
    {
        checkpoints = CheckpointList{};
        for (int i = 0; i < count; ++i) {
            BoundingBox box;
            box.min = Vector4(100.0f * i - 20.0f, -20.0f, -20.0f);
            box.max = Vector4(100.0f * i + 20.0f, 20.0f, 20.0f);
            checkpoints.boxes.push_back(box);
        }
        checkpoints.count = count;
        checkpoints.passed.assign(count, false);
    }

    // One step of the point moving at `speed` units a second; true when it finished the race.
    bool step(float speed)
    {
        const Vector4 from(x, 0.0f, 0.0f);
        x += speed * static_cast<float>(stepSeconds);
        const bool finished = race.advance(checkpoints, from, Vector4(x, 0.0f, 0.0f), steps * stepSeconds, stepSeconds);
        ++steps;
        return finished;
    }

    static constexpr double stepSeconds = 1.0 / 60.0;
    CheckpointList checkpoints;
    RaceState race;
    float x = -5.0f;
    long steps = 0;
};

// From the start line's near face (x 80) to the finish's (x 280) at 37 units a second is
// 200 / 37 = 5.4054 s: 5405 ms, where timing at step ends would give a multiple of 16.7 ms.
TEST_F(RaceTiming, ACrossingInsideAStepIsTimedToTheMillisecond)
{
    course(4);
    while (!race.started) {
        EXPECT_EQ(race.timeMs, 0);
        ASSERT_FALSE(step(37.0f));
    }
    EXPECT_NEAR(race.startSeconds, 85.0 / 37.0, 1e-4);  // entered at x 80, 85 units from x -5
    int finishingSteps = 0;
    while (!race.finished) {
        const int shown = race.timeMs;
        finishingSteps += step(37.0f) ? 1 : 0;
        if (!race.finished) {
            EXPECT_GE(race.timeMs, shown);  // the running clock never goes back
        }
    }
    EXPECT_EQ(finishingSteps, 1);
    EXPECT_EQ(race.timeMs, 5405);
    EXPECT_EQ(checkpoints.lastPassed, 3);
    for (int i = 0; i < 60; ++i) EXPECT_FALSE(step(37.0f));
    EXPECT_EQ(race.timeMs, 5405);  // frozen at the finish
}

TEST_F(RaceTiming, CheckpointZeroDoesNotStartTheClockAndOnlyTheNextBoxCounts)
{
    course(4);
    x = 150.0f;  // inside checkpoint 2's box with 0 and 1 unpassed
    for (int i = 0; i < 10; ++i) step(0.0f);
    EXPECT_FALSE(race.started);
    EXPECT_EQ(checkpoints.lastPassed, 0);
    x = 0.0f;
    step(0.0f);  // checkpoint 0 passed: no start yet
    EXPECT_TRUE(checkpoints.passed[0]);
    EXPECT_FALSE(race.started);
}

TEST_F(RaceTiming, WithTwoCheckpointsStartAndFinishFallInOneStepAndTimeZero)
{
    course(2);
    x = 75.0f;
    EXPECT_FALSE(step(0.0f));  // checkpoint 0 is not in reach: nothing passes
    x = -5.0f;
    EXPECT_FALSE(step(0.0f));
    EXPECT_TRUE(checkpoints.passed[0]);
    x = 75.0f;
    EXPECT_TRUE(step(600.0f));  // into checkpoint 1's box within the step
    EXPECT_TRUE(race.started);
    EXPECT_TRUE(race.finished);
    EXPECT_EQ(race.timeMs, 0);
}

} // namespace
