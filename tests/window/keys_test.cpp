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
    for (const auto& row : table) {
        press(row.key);
        ASSERT_TRUE(settle());
        EXPECT_EQ(game->statusMessage.text, row.first);
        press(row.key);
        ASSERT_TRUE(settle());
        EXPECT_EQ(game->statusMessage.text, row.second);
    }
}

TEST_F(KeyCommandTest, TogglesAndCountersChangeTheirOption)
{
    const struct {
        Key key;
        bool Game::*option;
    } toggles[] = {
        {Key::Q, &Game::showBoxes},      {Key::F1, &Game::helpVisible},    {Key::F2, &Game::debugDisplay},
        {Key::F3, &Game::wireframe},     {Key::F7, &Game::displayListsOn}, {Key::F8, &Game::frustumCulling},
        {Key::F9, &Game::transparency},  {Key::N, &Game::fogOn},           {Key::C, &Game::freeCameraOn},
        {Key::X, &Game::egoCamera},      {Key::Y, &Game::particlesOn},     {Key::P, &Game::paused},
    };
    for (const auto& row : toggles) {
        const bool before = game->*row.option;
        press(row.key);
        ASSERT_TRUE(settle());
        EXPECT_NE(game->*row.option, before);
        press(row.key);
        ASSERT_TRUE(settle());
        EXPECT_EQ(game->*row.option, before);
    }
    const struct {
        Key key;
        int Game::*counter;
    } counters[] = {{Key::F4, &Game::textureQuality}, {Key::F5, &Game::mipmapMode}, {Key::F6, &Game::renderPath}};
    for (const auto& row : counters) {
        const int before = game->*row.counter;
        press(row.key);
        ASSERT_TRUE(settle());
        EXPECT_EQ(game->*row.counter, before + 1);
    }
}

TEST_F(KeyCommandTest, QAndF1ShowNoText)
{
    press(Key::Q);
    press(Key::F1);
    ASSERT_TRUE(settle());
    EXPECT_FALSE(game->statusMessage.visible);
}

TEST_F(KeyCommandTest, AutoRepeatFlipsAgainOnEveryRepeat)
{
    platform::injectKey(Key::F2, true);
    platform::injectKey(Key::F2, true, true);
    platform::injectKey(Key::F2, true, true);
    platform::injectKey(Key::F2, false);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(game->debugDisplay); // three key-downs
}

TEST_F(KeyCommandTest, WireframeOffRestoresFilledFrontFacesOnly)
{
    GLint modes[2] = {};
    press(Key::F3);
    ASSERT_TRUE(settle());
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
    game->carCamera.eye = Vector4(1, 2, 3);
    game->carCamera.center = Vector4(4, 5, 6);
    game->carCamera.yaw = 0.5f;
    game->carCamera.pitch = 0.25f;
    game->freeCamera.up = Vector4(0, 0, 1);
    for (int press_ = 0; press_ < 2; ++press_) {
        game->freeCamera.eye = Vector4(9, 9, 9);
        press(Key::C);
        ASSERT_TRUE(settle());
        EXPECT_FLOAT_EQ(game->freeCamera.eye.x, 1.0f);
        EXPECT_FLOAT_EQ(game->freeCamera.center.z, 6.0f);
        EXPECT_FLOAT_EQ(game->freeCamera.yaw, 0.5f);
        EXPECT_FLOAT_EQ(game->freeCamera.pitch, 0.25f);
        EXPECT_FLOAT_EQ(game->freeCamera.up.z, 1.0f);
    }
}

TEST_F(KeyCommandTest, TappedKeyActsOnceInTheNextFrame)
{
    press(Key::C); // free camera: W flies it
    runFrames(1);
    game->fps = 50.0f;
    platform::moveCursor(512, 384);
    const float startX = game->freeCamera.eye.x;
    press(Key::W); // down and up before the frame
    ASSERT_TRUE(settle());
    game->handleKeys();
    EXPECT_NEAR(game->freeCamera.eye.x, startX - 4.0f, 1e-3f); // yaw pi: W moves along -x
    game->handleKeys();
    EXPECT_NEAR(game->freeCamera.eye.x, startX - 4.0f, 1e-3f);
}

TEST_F(KeyCommandTest, PausedDrawsNothingAndResumingShowsPlay)
{
    press(Key::P);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(game->paused);
    press(Key::F2); // commands still work while paused
    ASSERT_TRUE(settle());
    EXPECT_TRUE(game->debugDisplay);
    press(Key::P);
    runFrames(1);
    EXPECT_EQ(game->statusMessage.text, "Play!");
}

} // namespace

namespace {

using MouseLookTest = GameWindow;

TEST_F(MouseLookTest, CursorOffsetTurnsTheFreeCameraAndIsPutBack)
{
    press(platform::Key::C);
    ASSERT_TRUE(settle());
    game->freeCamera.yaw = 1.0f;
    game->freeCamera.pitch = 0.0f;
    platform::moveCursor(612, 334);
    ASSERT_TRUE(settle());
    game->handleMouse();
    EXPECT_NEAR(game->freeCamera.yaw, 1.1f, 1e-6f);
    EXPECT_NEAR(game->freeCamera.pitch, 0.05f, 1e-6f);
    ASSERT_TRUE(settle());
    const platform::CursorPosition position = platform::cursorPosition();
    EXPECT_EQ(position.x, 512);
    EXPECT_EQ(position.y, 384);
}

} // namespace
