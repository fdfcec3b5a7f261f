// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <filesystem>
#include "race/BestRun.h"
#include "race/GhostFile.h"
#include "race/HighscoreTable.h"
#include "race/SplitGap.h"
#include "race/RaceState.h"
#include "TempFolder.h"

namespace {

// A quarter turn about y, `fraction` of the way.
physics::Quat turnedAboutY(float fraction)
{
    const float half = fraction * 0.7853982f;
    return {0.0f, std::sin(half), 0.0f, std::cos(half)};
}

// The car at `x` along the x axis, turned `fraction` of a quarter turn, each value told apart.
GhostSample sampleAt(float x, float fraction)
{
    GhostSample s;
    s.chassis = {{x, 1.0f, 2.0f}, turnedAboutY(fraction)};
    for (int i = 0; i < 4; ++i) {
        s.wheels[i] = {{x + static_cast<float>(i), 0.5f, -2.0f}, turnedAboutY(fraction)};
        s.spin[i] = 100.0f * x + static_cast<float>(i);
    }
    s.steer = 0.1f * x;
    return s;
}

// A run of `count` samples a tenth of a second apart, moving 10 units each, finishing at `timeMs`.
GhostRun runOf(int count, int timeMs)
{
    GhostRun run;
    run.timeMs = timeMs;
    run.checkpointMs = {timeMs / 2, timeMs};
    run.sampleSeconds = 0.1;
    run.firstSampleSeconds = -0.05;
    for (int i = 0; i < count; ++i) run.samples.push_back(sampleAt(10.0f * static_cast<float>(i), i % 2 ? 1.0f : 0.0f));
    return run;
}

TEST(GhostPlayback, InterpolatesBetweenTheSamplesAroundTheRaceTimeAndHoldsAtTheEnds)
{
    const GhostRun run = runOf(3, 200);
    // Halfway between sample 0 (race time -0.05) and sample 1 (0.05).
    const GhostSample half = ghostSampleAt(run, 0.0);
    EXPECT_NEAR(half.chassis.position.x, 5.0f, 1e-4f);
    EXPECT_NEAR(half.wheels[3].position.x, 8.0f, 1e-4f);
    EXPECT_NEAR(half.spin[2], 502.0f, 1e-3f);
    EXPECT_NEAR(half.steer, 0.5f, 1e-5f);
    const physics::Quat eighth = turnedAboutY(0.5f);
    EXPECT_NEAR(half.chassis.rotation.y, eighth.y, 1e-4f);
    EXPECT_NEAR(half.chassis.rotation.w, eighth.w, 1e-4f);
    // A quarter of the way from sample 1 to sample 2.
    EXPECT_NEAR(ghostSampleAt(run, 0.075).chassis.position.x, 12.5f, 1e-4f);
    // Before the first and after the last sample the car stays there.
    EXPECT_EQ(ghostSampleAt(run, -3.0).chassis.position.x, 0.0f);
    EXPECT_EQ(ghostSampleAt(run, 99.0).chassis.position.x, 20.0f);
    EXPECT_EQ(ghostSampleAt(runOf(1, 200), 1.0).chassis.position.x, 0.0f);
}

TEST(GhostPlayback, TheTurnBetweenOppositeQuaternionsTakesTheShorterWay)
{
    GhostRun run = runOf(2, 100);
    const physics::Quat q = run.samples[1].chassis.rotation;
    run.samples[1].chassis.rotation = {-q.x, -q.y, -q.z, -q.w};  // the same rotation
    const physics::Quat mid = ghostSampleAt(run, 0.0).chassis.rotation;
    const physics::Quat eighth = turnedAboutY(0.5f);
    EXPECT_NEAR(std::fabs(mid.y), eighth.y, 1e-4f);
    EXPECT_NEAR(std::fabs(mid.w), eighth.w, 1e-4f);
}

void expectSameRun(const GhostRun& a, const GhostRun& b)
{
    EXPECT_EQ(a.timeMs, b.timeMs);
    EXPECT_EQ(a.checkpointMs, b.checkpointMs);
    EXPECT_EQ(a.sampleSeconds, b.sampleSeconds);
    EXPECT_EQ(a.firstSampleSeconds, b.firstSampleSeconds);
    ASSERT_EQ(a.samples.size(), b.samples.size());
    for (double t = -0.1; t < 0.5; t += 0.013) {
        const GhostSample x = ghostSampleAt(a, t), y = ghostSampleAt(b, t);
        EXPECT_EQ(std::memcmp(&x, &y, sizeof x), 0) << t;
    }
}

class GhostFile : public TempFolder {};

TEST_F(GhostFile, AWrittenGhostReadsBackWithTheSamePoses)
{
    const GhostRun run = runOf(5, 400);
    ASSERT_EQ(saveRun(file("ghost.rdx"), run, "ghost"), "");
    EXPECT_EQ(read("ghost.rdx").substr(0, 8), "RDXGHOST");
    GhostRun back;
    EXPECT_EQ(loadGhost(file("ghost.rdx"), 400, 2, back), "");
    expectSameRun(back, run);
}

// The last run is read whatever its time; a damaged one or one of another course is kept aside
// with a line naming it, and none is shown.
TEST_F(GhostFile, TheLastRunIsReadWhateverItsTimeAndADamagedOneKeptAside)
{
    const GhostRun run = runOf(5, 400);
    ASSERT_EQ(saveRun(file("lastrun.rdx"), run, "last run"), "");
    GhostRun back;
    EXPECT_EQ(loadLastRun(file("lastrun.rdx"), 2, back), "");
    expectSameRun(back, run);
    const std::string notice = loadLastRun(file("lastrun.rdx"), 3, back);
    EXPECT_NE(notice.find("checkpoint times, the course 3; kept as " + file("lastrun.rdx") + ".bad"), std::string::npos)
        << notice;
    EXPECT_TRUE(back.samples.empty());
    write("lastrun.rdx", "RDXGHOST garbage");
    EXPECT_NE(loadLastRun(file("lastrun.rdx"), 2, back).find("kept as"), std::string::npos);
    EXPECT_EQ(loadLastRun(file("gone.rdx"), 2, back), "");
}

TEST_F(GhostFile, AMissingFileGivesNoGhostSilently)
{
    GhostRun run = runOf(2, 100);
    EXPECT_EQ(loadGhost(file("ghost.rdx"), 100, 2, run), "");
    EXPECT_TRUE(run.samples.empty());
}

// The best run's ghost follows the highscores: a faster race replaces it (raced against from
// the next race on, saved at once); a slower or equal one leaves it.
TEST_F(GhostFile, ANewBestReplacesTheGhostAndASlowerRaceDoesNot)
{
    HighscoreTable table;
    table.load(file("highs.rdx"));
    BestRun best(file("ghost.rdx"));
    EXPECT_EQ(best.load(table, 2), "");
    EXPECT_TRUE(best.ghost().samples.empty());

    EXPECT_EQ(best.finish(runOf(3, 500), table), "");  // the first finish is the best
    table.insert(500);
    EXPECT_TRUE(best.ghost().samples.empty());          // not in the race that set it
    EXPECT_EQ(best.best().timeMs, 500);
    best.startRace();
    EXPECT_EQ(best.ghost().timeMs, 500);

    for (const int slower : {500, 600}) {
        EXPECT_EQ(best.finish(runOf(4, slower), table), "");
        table.insert(slower);
        best.startRace();
        EXPECT_EQ(best.ghost().timeMs, 500);
    }
    EXPECT_EQ(best.finish(runOf(6, 450), table), "");
    table.insert(450);
    best.startRace();
    EXPECT_EQ(best.ghost().timeMs, 450);

    BestRun reread(file("ghost.rdx"));
    EXPECT_EQ(reread.load(table, 2), "");
    expectSameRun(reread.ghost(), runOf(6, 450));
}

TEST(SplitGap, TheLatestCheckpointsGapShowsForThreeSecondsAndTheFinishesStays)
{
    const std::vector<int> best = {10000, 20000, 30000};
    RaceState race;
    race.started = true;
    race.timeMs = 9000;
    EXPECT_FALSE(shownGapMs(race, best));  // no checkpoint after the start line yet
    race.checkpointMs = {10420};
    race.timeMs = 10420;
    EXPECT_EQ(shownGapMs(race, best), 420);
    race.timeMs = 13419;
    EXPECT_EQ(shownGapMs(race, best), 420);
    race.timeMs = 13420;
    EXPECT_FALSE(shownGapMs(race, best));
    race.checkpointMs = {10420, 18900};
    race.timeMs = 19000;
    EXPECT_EQ(shownGapMs(race, best), -1100);
    race.checkpointMs = {10420, 18900, 29960};
    race.timeMs = 29960;
    race.finished = true;
    EXPECT_EQ(shownGapMs(race, best), -40);
    EXPECT_FALSE(shownGapMs(race, {}));  // no best run to compare with
}

TEST(SplitGap, TextsAreSignedSecondsAndMilliseconds)
{
    const std::pair<int, const char*> cases[] = {
        {-1234, "-1.234"}, {456, "+0.456"}, {0, "+0.000"}, {-40, "-0.040"}, {61005, "+61.005"}};
    for (const auto& [ms, text] : cases) EXPECT_EQ(gapText(ms), text);
}

}  // namespace
