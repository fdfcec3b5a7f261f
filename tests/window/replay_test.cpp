// SPDX-License-Identifier: GPL-3.0-or-later
#include "harness/GameWindow.h"
#include "app/ReplayScreen.h"
#include "race/TracksideCamera.h"

namespace {

using platform::Key;

class ReplayTest : public GameWindow {
protected:
    // A few seconds driven from the start line, kept as a finished run of that length; frames
    // of a tenth of a second, so few are drawn.
    GhostRun drivenRun()
    {
        frameTicks = ticksPerSecond / 10;
        platform::injectKey(Key::W, true);
        for (int i = 0; i < 150 && app->race.sim->race().checkpointMs.size() < 2; ++i) runFrames(1);
        platform::injectKey(Key::W, false);
        frameTicks = ticksPerSecond / 60;
        GhostRun run = app->race.sim->recording();
        run.checkpointMs = app->race.sim->race().checkpointMs;
        run.timeMs = app->race.sim->race().timeMs;
        return run;
    }
};

// A replay plays the recording on its own clock: the race stands still behind it, the clock
// shown is the run's, Space pauses, Right runs four times as fast, Left goes back to the last
// checkpoint, C changes the camera, and Esc goes back where it came from.
TEST_F(ReplayTest, ARunIsPlayedFromItsRecordingAndTheRaceStandsStill)
{
    const GhostRun run = drivenRun();
    ASSERT_EQ(run.checkpointMs.size(), 2u);
    const double simulated = app->race.sim->time();
    watchRun(*app, run);
    EXPECT_EQ(app->ui.screen, Screen::Replay);
    runFrames(60);
    EXPECT_EQ(app->race.sim->time(), simulated);
    EXPECT_NEAR(app->replay.seconds, 1.0, 1e-6);
    EXPECT_EQ(replayRace(app->replay).timeMs, 1000);

    press(Key::Space);
    runFrames(30);
    EXPECT_NEAR(app->replay.seconds, 1.0, 1e-6);
    press(Key::Space);
    press(Key::Right);
    runFrames(30);
    EXPECT_NEAR(app->replay.seconds, 3.0, 1e-6);
    frameTicks = ticksPerSecond / 10;
    runFrames(30);
    EXPECT_DOUBLE_EQ(app->replay.seconds, run.timeMs / 1000.0);  // held at the finish
    EXPECT_TRUE(replayRace(app->replay).finished);
    // The last checkpoint was passed less than a second before the finish of this run, so
    // Left goes back to the one before it.
    press(Key::Left);
    runFrames(1);
    EXPECT_NEAR(app->replay.seconds, run.checkpointMs.front() / 1000.0, 0.41);

    // The trackside camera films the car from beside the nearest checkpoint; the chase
    // camera follows it.
    const auto carNow = [this] {
        const physics::Vec3 at = replayCar(app->replay).chassis.position;
        return Vector4(at.x, at.y, at.z);
    };
    const TracksideShot shot = tracksideShot(app->race.sim->course(), carNow());
    EXPECT_NEAR((app->views.replayCamera.eye - shot.eye).length(), 0.0f, 1e-3f);
    EXPECT_LT((app->views.replayCamera.eye - carNow()).length(), 120.0f);
    press(Key::C);
    runFrames(1);
    EXPECT_EQ(app->ui.replayView, ReplayView::Chase);
    EXPECT_LT((app->views.replayCamera.eye - carNow()).length(), 15.0f);

    press(Key::Escape);
    ASSERT_TRUE(settle());
    EXPECT_EQ(app->ui.screen, Screen::Race);
    EXPECT_EQ(app->race.sim->time(), simulated);
}

// Before a race is finished there is nothing to watch: the title says so and stays up.
TEST_F(ReplayTest, WithoutAFinishedRunThereIsNothingToWatch)
{
    app->ui.screen = Screen::Title;
    watchRun(*app, app->race.lastRun);
    EXPECT_EQ(app->ui.screen, Screen::Title);
    EXPECT_NE(app->ui.status.shownText().find("No run to watch yet"), std::string::npos);
}

} // namespace
