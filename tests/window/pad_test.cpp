// SPDX-License-Identifier: GPL-3.0-or-later
#include <SDL.h>
#include "harness/GameWindow.h"
#include "harness/VirtualPad.h"
#include "platform/pad.h"

namespace {

// A controller made by SDL's virtual joystick driver, plugged in while the game runs.
class PadTest : public GameWindow {
protected:
    void SetUp() override
    {
        GameWindow::SetUp();
        plugIn();
    }

    void TearDown() override
    {
        if (pad.attached()) pullOut();
        GameWindow::TearDown();
    }

    void plugIn()
    {
        ASSERT_TRUE(pad.attach()) << SDL_GetError();
        release();
        ASSERT_TRUE(settle());
        ASSERT_EQ(platform::openPadCount(), 1);
    }

    void pullOut()
    {
        pad.detach();
        ASSERT_TRUE(settle());
    }

    // Everything at rest: the stick centred, triggers out, no button held.
    void release()
    {
        for (int axis = 0; axis < SDL_CONTROLLER_AXIS_MAX; ++axis) setAxis(axis, 0);
        for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button) setButton(button, false);
    }

    void setAxis(int axis, int value) { pad.setAxis(axis, value); }
    void setButton(int button, bool down) { pad.setButton(button, down); }

    // The driving keys the game samples for the next frame's steps.
    DrivingKeys sampled()
    {
        EXPECT_TRUE(settle());
        sampleInput(*app);
        return app->race.input.keys;
    }

    VirtualPad pad;
};

TEST_F(PadTest, SticksTriggersAndAGiveTheDrivingControls)
{
    const struct {
        int leftX, leftTrigger, rightTrigger;
        bool a;
        float steer;
        bool forward, backward, brake;
    } table[] = {
        {0, 0, 0, false, 0.0f, false, false, false},
        {-32768, 0, 0, false, 1.0f, false, false, false},      // full left
        {32767, 0, 0, false, -1.0f, false, false, false},      // full right
        {4000, 0, 0, false, 0.0f, false, false, false},        // inside the dead zone
        {-4900, 0, 0, false, 0.0f, false, false, false},
        {-18022, 0, 0, false, 0.4706f, false, false, false},   // 55 % over: 40 of the 85 beyond it
        {0, 0, 32767, false, 0.0f, true, false, false},        // right trigger drives
        {0, 0, 6000, false, 0.0f, false, false, false},        // barely touched: not yet
        {0, 32767, 0, false, 0.0f, false, true, false},        // left trigger reverses
        {0, 0, 0, true, 0.0f, false, false, true},             // A brakes
        {-32768, 0, 32767, true, 1.0f, true, false, true},
    };
    for (const auto& row : table) {
        setAxis(SDL_CONTROLLER_AXIS_LEFTX, row.leftX);
        setAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, row.leftTrigger);
        setAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, row.rightTrigger);
        setButton(SDL_CONTROLLER_BUTTON_A, row.a);
        const DrivingKeys keys = sampled();
        EXPECT_NEAR(keys.steer, row.steer, 1e-3f) << row.leftX;
        EXPECT_EQ(keys.forward, row.forward) << row.rightTrigger;
        EXPECT_EQ(keys.backward, row.backward) << row.leftTrigger;
        EXPECT_EQ(keys.brake, row.a);
        EXPECT_FALSE(keys.left || keys.right || keys.reset);
    }
}

// Y puts the car back once (a tap of R), Start pauses and resumes, Back starts a new race, the
// shoulders show the ghost and take the driver's seat.
TEST_F(PadTest, ButtonsActAsTheirKeys)
{
    const auto tap = [this](int button) {
        setButton(button, true);
        ASSERT_TRUE(settle());
        setButton(button, false);
        ASSERT_TRUE(settle());
    };
    tap(SDL_CONTROLLER_BUTTON_Y);
    EXPECT_TRUE(sampled().reset);

    tap(SDL_CONTROLLER_BUTTON_START);  // a controller has no Esc: Start opens the pause menu
    EXPECT_EQ(app->ui.screen, Screen::Pause);
    tap(SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(app->ui.screen, Screen::Race);

    tap(SDL_CONTROLLER_BUTTON_BACK);
    EXPECT_EQ(app->ui.status.shownText(), "New race");
    EXPECT_FALSE(app->race.input.keys.reset); // the new race drops the reset not yet taken

    const bool ghost = app->settings.ghostVisible;
    const bool seat = app->views.driverSeat;
    tap(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    tap(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    EXPECT_NE(app->settings.ghostVisible, ghost);
    EXPECT_NE(app->views.driverSeat, seat);
}

// Pulled out mid-race with the stick over and the throttle down: nothing stays held, and the
// keyboard drives on; plugged in again, the controller drives again.
TEST_F(PadTest, UnpluggingLeavesTheKeyboardInChargeAndPluggingInAgainWorks)
{
    setAxis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
    setAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    setButton(SDL_CONTROLLER_BUTTON_A, true);
    runFrames(30);
    EXPECT_GT(app->race.sim->drive().steerAngle, 0.0f);

    pullOut();
    EXPECT_EQ(platform::openPadCount(), 0);
    DrivingKeys keys = sampled();
    EXPECT_FALSE(keys.forward || keys.brake);
    EXPECT_EQ(keys.steer, 0.0f);
    runFrames(30);
    EXPECT_EQ(app->race.sim->drive().steerAngle, 0.0f); // returned to straight

    platform::injectKey(platform::Key::W, true);
    platform::injectKey(platform::Key::D, true);
    keys = sampled();
    EXPECT_TRUE(keys.forward && keys.right);
    platform::injectKey(platform::Key::W, false);
    platform::injectKey(platform::Key::D, false);
    sampled();

    plugIn();
    setAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    EXPECT_TRUE(sampled().forward);
}

} // namespace
