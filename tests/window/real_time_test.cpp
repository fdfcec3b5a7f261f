// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include "content/DataPaths.h"
#include "harness/GameWindow.h"
#include "physics/PhysicsSetup.h"
#include "platform/keys.h"

namespace {

using platform::Key;

// The game at 10 drawn frames a second of its fake clock: six steps a frame.
class RealTime : public GameWindow {
protected:
    void SetUp() override
    {
        GameWindow::SetUp();
        frameTicks = ticksPerSecond / 10;
    }

    const RaceState& race() const { return app->race.sim->race(); }

    // Draws frames until `done` holds; false if it did not within `limit` frames.
    template <class Done>
    bool runUntil(Done done, int limit)
    {
        for (int frame = 0; frame < limit && !done(); ++frame) runFrames(1);
        return done();
    }

    // The generated stage cut after its first `count` checkpoints, so a race ends on the
    // start straight.
    void useShortCourse(int count)
    {
        CheckpointList course = app->race.sim->course();
        course.count = count;
        course.positions.resize(count);
        course.column0.resize(count);
        course.column1.resize(count);
        course.column2.resize(count);
        course.boxes.resize(count);
        course.passed.assign(count, false);
        std::string error;
        std::unique_ptr<PhysicsWorld> physics = createPhysicsWorld(app->resources.world, stages[0], stagePaths(stages[0]).worldScene, error);
        ASSERT_TRUE(physics) << error;
        cookCourseMeshes(*physics, app->resources.world, stages[0]);
        app->race.sim = std::make_unique<Simulation>(std::move(physics), std::move(course));
    }

    int timesInTable(int ms) const { return static_cast<int>(std::count(app->race.highscores.times.begin(),
                                                                        app->race.highscores.times.end(), ms)); }
};

// Five seconds of pause, of the pause menu, of the help page and of a minimised window add
// nothing to the race time, W held through the help page does not wind up the motor torque,
// and the first frame after counts as one frame, not as the time the game stood still.
TEST_F(RealTime, PauseHelpPageAndMinimisedWindowStopTheClock)
{
    platform::injectKey(Key::W, true);
    ASSERT_TRUE(runUntil([this] { return race().started; }, 200)) << "the car did not reach the start line";
    runFrames(2);
    struct Hold {
        const char* name;
        void (*enter)();
        void (*leave)();
    };
    const Hold holds[] = {
        {"pause", [] { platform::injectKey(Key::P, true), platform::injectKey(Key::P, false); },
         [] { platform::injectKey(Key::P, true), platform::injectKey(Key::P, false); }},
        {"help page", [] { platform::injectKey(Key::F1, true), platform::injectKey(Key::F1, false); },
         [] { platform::injectKey(Key::F1, true), platform::injectKey(Key::F1, false); }},
        {"minimised", [] { platform::injectActivation(true); }, [] { platform::injectActivation(false); }},
        {"pause menu", [] { platform::injectKey(Key::Escape, true), platform::injectKey(Key::Escape, false); },
         [] { platform::injectKey(Key::Escape, true), platform::injectKey(Key::Escape, false); }},
    };
    for (const Hold& hold : holds) {
        SCOPED_TRACE(hold.name);
        const int before = race().timeMs;
        const float torque = app->race.sim->drive().motorTorque;
        hold.enter();
        runFrames(50);  // draws the help page; nothing while paused or minimised
        clockTicks += 5 * ticksPerSecond;
        hold.leave();
        runFrames(1);   // the first frame after a hold only restarts the count
        EXPECT_EQ(race().timeMs, before);
        EXPECT_FLOAT_EQ(app->clock.seconds(), 1.0f / 60.0f);
        EXPECT_EQ(app->race.sim->drive().motorTorque, torque);
        runFrames(1);
        EXPECT_NEAR(race().timeMs, before + 100, 1);  // six steps of driving again
    }
    platform::injectKey(Key::W, false);
}

// Return starts a new race in the middle of one and after the finish; both finished times
// go into the table.
TEST_F(RealTime, ReturnStartsANewRaceMidRaceAndAfterTheFinish)
{
    useShortCourse(3);
    platform::injectKey(Key::W, true);
    ASSERT_TRUE(runUntil([this] { return race().started; }, 200));
    runFrames(3);
    press(Key::Return);
    runFrames(1);
    EXPECT_FALSE(race().started);
    EXPECT_EQ(race().timeMs, 0);
    EXPECT_EQ(app->race.sim->course().lastPassed, 0);
    EXPECT_FALSE(app->race.sim->course().passed[1]);
    const physics::Vec3 at = app->race.sim->physics().chassis->pose().position;
    const Vector4 start = app->race.sim->course().positionAt(0);
    EXPECT_LT(std::hypot(at.x - start.x, at.z - start.z), 3.0f);

    ASSERT_TRUE(runUntil([this] { return race().finished; }, 300)) << "the first race did not finish";
    const int first = race().timeMs;
    EXPECT_EQ(timesInTable(first), 1);
    EXPECT_EQ(app->ui.screen, Screen::Results);
    runFrames(10);
    EXPECT_EQ(race().timeMs, first);  // frozen at the finish

    press(Key::Return);  // Race again, the results screen's first line
    runFrames(1);
    EXPECT_FALSE(race().finished);
    EXPECT_EQ(app->ui.screen, Screen::Race);
    ASSERT_TRUE(runUntil([this] { return race().finished; }, 300)) << "the second race did not finish";
    platform::injectKey(Key::W, false);
    const int second = race().timeMs;
    const int expected = first == second ? 2 : 1;
    EXPECT_EQ(timesInTable(first), expected);
    EXPECT_EQ(timesInTable(second), expected);
}

}  // namespace
