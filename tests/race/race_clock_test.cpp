#include <gtest/gtest.h>
#include "app/Timer.h"
#include "platform/clock.h"
#include "race/CheckpointList.h"
#include "race/HighscoreTable.h"
#include "race/RaceClock.h"
#include "race/RaceState.h"
#include "TempFolder.h"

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

// A course of `count` checkpoints, a highscore file in a temporary folder and a counter the
// test steps by hand at 1000 ticks a second.
class RaceProgress : public TempFolder {
protected:
    void SetUp() override
    {
        TempFolder::SetUp();
        platform::useFakeCounter(&ticks, 1000);
        raceStarted = false;
        raceFinished = false;
        raceTimeMs = 0;
        highscores.load(file("highs.rdx"));
        course(4);
    }

    void TearDown() override
    {
        delete raceTimer;
        platform::useFakeCounter(nullptr, 0);
        TempFolder::TearDown();
    }

    void course(int count)
    {
        checkpoints.count = count;
        checkpoints.passed.assign(count, false);
    }

    // One frame after `ms` more milliseconds, with checkpoints 0..lastPassed passed.
    void frame(int ms, int lastPassed)
    {
        ticks += ms;
        for (int i = 0; i <= lastPassed; ++i) checkpoints.passed[i] = true;
        EXPECT_EQ(advanceRace(checkpoints, highscores, raceTimer), "");
    }

    std::int64_t ticks = 5000;
    CheckpointList checkpoints;
    HighscoreTable highscores;
    Timer* raceTimer = nullptr;
};

TEST_F(RaceProgress, StartsAtCheckpointOneAndStoresThePreviousFramesTimeAtTheFinish)
{
    frame(10, 0);
    EXPECT_FALSE(raceStarted); // checkpoint 0 does not start the clock
    EXPECT_EQ(raceTimer, nullptr);

    frame(10, 1);
    EXPECT_TRUE(raceStarted);
    EXPECT_EQ(raceTimeMs, 0);
    frame(83456, 2);
    EXPECT_EQ(raceTimeMs, 83456);

    frame(40, 3); // the finishing frame keeps the reading of the frame before
    EXPECT_TRUE(raceFinished);
    EXPECT_EQ(raceTimeMs, 83456);
    frame(1000, 3);
    EXPECT_EQ(raceTimeMs, 83456);
    EXPECT_EQ(highscores.times, std::vector<int>{83456});
    EXPECT_EQ(read("highs.rdx"), "1\r\r\n83456\r\r\n");
}

TEST_F(RaceProgress, WithTwoCheckpointsStartAndFinishFallInOneFrameAndStoreZero)
{
    course(2);
    frame(500, 1);
    EXPECT_TRUE(raceStarted);
    EXPECT_TRUE(raceFinished);
    EXPECT_EQ(highscores.times, std::vector<int>{0});
}

TEST_F(RaceProgress, AFailedSaveIsReportedOnceAtTheFinish)
{
    frame(10, 1);
    frame(10, 2);
    highscores.path = file("no-such-folder/highs.rdx");
    ticks += 10;
    checkpoints.passed[3] = true;
    EXPECT_NE(advanceRace(checkpoints, highscores, raceTimer).find("highscores not saved"), std::string::npos);
    frame(10, 3);
}

} // namespace
