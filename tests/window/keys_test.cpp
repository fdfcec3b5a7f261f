// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include "harness/GameWindow.h"

namespace {

using platform::Key;
using KeyCommandTest = GameWindow;

// Each key pressed twice from the start values: the texts of the first and second press.
TEST_F(KeyCommandTest, EveryCommandShowsItsTextLetterForLetter)
{
    const struct {
        Key key;
        const char* first;
        const char* second;
    } table[] = {
        {Key::F2, "Debug Display on", "Debug Display off"},
        {Key::F3, "Wireframe on", "Wireframe off"},
        {Key::F4, "Texture Quality: Linear", "Texture Quality: Nearest Neighbor"},
        {Key::F5, "MipMap off", "MipMap Quality: Nearest Neighbor"},
        {Key::F6, "Immediate Mode", "Vertex Arrays"},
        {Key::F7, "Display Lists ON", "Display Lists OFF"},
        {Key::F8, "Frustum Culling off", "Frustum Culling on"},
        {Key::F9, "Transparency off", "Transparency on"},
        {Key::N, "Fog on", "Fog off"},
        {Key::C, "Free Camera", "Camera on Car"},
        {Key::X, "Camera on EGO", "Camera following!"},
        {Key::Y, "Particles On", "Particles Off"},
        {Key::P, "Pause", "Play!"},
    };
    // Each key is pressed twice, so for most rows the second press brings the option back to where
    // it started.
    for (const auto& row : table) {
        press(row.key);
        ASSERT_TRUE(settle());
        EXPECT_EQ(app->ui.status.shownText(), row.first);
        press(row.key);
        ASSERT_TRUE(settle());
        EXPECT_EQ(app->ui.status.shownText(), row.second);
    }
}

TEST_F(KeyCommandTest, TogglesAndCountersChangeTheirOption)
{
    DisplaySettings& d = app->settings.display;
    const struct {
        Key key;
        // References, so each row reads the live option after the press rather than a copy taken
        // when the table was built.
        bool& option;
    } toggles[] = {
        {Key::Q, app->debug.showBoxes},  {Key::F1, app->ui.helpVisible}, {Key::F2, app->debug.readout},
        {Key::F3, app->debug.wireframe}, {Key::F7, d.displayLists},      {Key::F8, d.culling},
        {Key::F9, d.transparency},       {Key::N, d.fog},                {Key::C, app->views.freeCameraOn},
        {Key::X, app->views.driverSeat}, {Key::Y, d.particles},          {Key::P, app->ui.paused},
        {Key::G, app->settings.ghostVisible},
    };
    for (const auto& row : toggles) {
        const bool before = row.option;
        press(row.key);
        ASSERT_TRUE(settle());
        // A second press must restore the starting value, so later rows still begin from the start
        // values.
        EXPECT_NE(row.option, before);
        press(row.key);
        ASSERT_TRUE(settle());
        EXPECT_EQ(row.option, before);
    }
    // The counters wrap round their values.
    const struct {
        Key key;
        int& counter;
        int values;
    } counters[] = {{Key::F4, d.textureQuality, 2}, {Key::F5, d.mipmapMode, 3}, {Key::F6, d.renderPath, 3}};
    for (const auto& row : counters) {
        const int before = row.counter;
        press(row.key);
        ASSERT_TRUE(settle());
        EXPECT_EQ(row.counter, (before + 1) % row.values);
    }
}

TEST_F(KeyCommandTest, QAndF1ShowNoText)
{
    // Both keys change options (see the toggles above) but neither writes a status text, so the
    // shown text stays empty.
    press(Key::Q);
    press(Key::F1);
    ASSERT_TRUE(settle());
    EXPECT_EQ(app->ui.status.shownText(), "");
}

TEST_F(KeyCommandTest, AutoRepeatFlipsAgainOnEveryRepeat)
{
    platform::injectKey(Key::F2, true);
    // The third argument marks a repeat. From off, the three key-downs flip the readout on, off
    // and on again, so it ends on.
    platform::injectKey(Key::F2, true, true);
    platform::injectKey(Key::F2, true, true);
    platform::injectKey(Key::F2, false);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(app->debug.readout); // three key-downs
}

TEST_F(KeyCommandTest, WireframeOffRestoresFilledFrontFacesOnly)
{
    GLint modes[2] = {};
    press(Key::F3);
    ASSERT_TRUE(settle());
    // GL_POLYGON_MODE fills two values, front then back. Wireframe sets both to lines, but turning
    // it off restores only the front faces to filled.
    glGetIntegerv(GL_POLYGON_MODE, modes);
    EXPECT_EQ(modes[0], GL_LINE);
    EXPECT_EQ(modes[1], GL_LINE);
    press(Key::F3);
    ASSERT_TRUE(settle());
    glGetIntegerv(GL_POLYGON_MODE, modes);
    EXPECT_EQ(modes[0], GL_FILL);
    EXPECT_EQ(modes[1], GL_LINE);
}

TEST_F(KeyCommandTest, FreeCameraCopiesCarCameraExceptUpOnEveryPress)
{
    app->views.carCamera.eye = Vector4(1, 2, 3);
    app->views.carCamera.center = Vector4(4, 5, 6);
    app->views.carCamera.yaw = 0.5f;
    app->views.carCamera.pitch = 0.25f;
    // The car camera gets distinct values, and the free camera's up is set so the check at the end
    // shows that up is not copied.
    app->views.freeCamera.up = Vector4(0, 0, 1);
    for (int press_ = 0; press_ < 2; ++press_) {
        // The eye is scrambled before each press, so the second press must copy the car camera
        // again, not only the first.
        app->views.freeCamera.eye = Vector4(9, 9, 9);
        press(Key::C);
        ASSERT_TRUE(settle());
        EXPECT_FLOAT_EQ(app->views.freeCamera.eye.x, 1.0f);
        EXPECT_FLOAT_EQ(app->views.freeCamera.center.z, 6.0f);
        EXPECT_FLOAT_EQ(app->views.freeCamera.yaw, 0.5f);
        EXPECT_FLOAT_EQ(app->views.freeCamera.pitch, 0.25f);
        EXPECT_FLOAT_EQ(app->views.freeCamera.up.z, 1.0f);
    }
}

TEST_F(KeyCommandTest, TappedKeyActsOnceInTheNextFrame)
{
    press(Key::C); // free camera: W flies it
    runFrames(1);
    app->views.freeCamera.yaw = 3.14159265f;
    // The cursor is put at the window's middle, so mouse look adds no turn to this frame's
    // movement.
    platform::moveCursor(512, 384);
    const float startX = app->views.freeCamera.eye.x;
    // One frame's movement at 200 units a second, taken from the clock's frame length.
    const float step = 200.0f * app->clock.seconds();  // 200 units a second
    press(Key::W); // down and up before the frame
    ASSERT_TRUE(settle());
    sampleInput(*app);
    EXPECT_NEAR(app->views.freeCamera.eye.x, startX - step, 1e-3f); // yaw pi: W moves along -x
    // The key was released before this frame, so a second sample must not move the camera again.
    sampleInput(*app);
    EXPECT_NEAR(app->views.freeCamera.eye.x, startX - step, 1e-3f);
}

TEST_F(KeyCommandTest, PausedDrawsNothingAndResumingShowsPlay)
{
    press(Key::P);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(app->ui.paused);
    // F2 must still be handled while paused, which shows that input is read even though nothing is
    // drawn.
    press(Key::F2); // commands still work while paused
    ASSERT_TRUE(settle());
    EXPECT_TRUE(app->debug.readout);
    press(Key::P);
    // A frame has to run before the status shows the text for resuming.
    runFrames(1);
    EXPECT_EQ(app->ui.status.shownText(), "Play!");
}

} // namespace

namespace {

using MouseLookTest = GameWindow;

TEST_F(MouseLookTest, CursorOffsetTurnsTheFreeCameraAndIsPutBack)
{
    press(platform::Key::C);
    ASSERT_TRUE(settle());
    app->views.freeCamera.yaw = 1.0f;
    app->views.freeCamera.pitch = 0.0f;
    // The cursor moves 100 right and 50 up from the middle (512, 384). That gives yaw +0.1 and
    // pitch +0.05, 0.001 radians a pixel.
    platform::moveCursor(612, 334);
    ASSERT_TRUE(settle());
    sampleInput(*app);
    EXPECT_NEAR(app->views.freeCamera.yaw, 1.1f, 1e-6f);
    EXPECT_NEAR(app->views.freeCamera.pitch, 0.05f, 1e-6f);
    ASSERT_TRUE(settle());
    // After the sample, the cursor is put back in the middle, so the next frame measures a fresh
    // offset.
    const platform::CursorPosition position = platform::cursorPosition();
    EXPECT_EQ(position.x, 512);
    EXPECT_EQ(position.y, 384);
}

} // namespace
