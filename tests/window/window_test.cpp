// SPDX-License-Identifier: GPL-3.0-or-later
#include <SDL.h>
#include <string>
#include <utility>
#include "harness/GameWindow.h"
#include "platform/display.h"

namespace {

using WindowTest = GameWindow;

// Under the tests' 1024x768 screen, full screen over the desktop is a 1024x768 window.
TEST_F(WindowTest, OpensFullScreenOverTheDesktopTitledRallodex)
{
    SDL_Window* window = static_cast<SDL_Window*>(platform::displayWindow());
    ASSERT_NE(window, nullptr);
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    EXPECT_EQ(width, 1024);
    EXPECT_EQ(height, 768);
    EXPECT_STREQ(SDL_GetWindowTitle(window), "Rallodex");
    EXPECT_NE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN, 0u);

    GLint depthBits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    EXPECT_GE(depthBits, 16);
    // The window's own buffers, not those of the picture the game draws into.
    GLint picture = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &picture);
    EXPECT_NE(picture, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLboolean doubleBuffered = GL_FALSE;
    glGetBooleanv(GL_DOUBLEBUFFER, &doubleBuffered);
    EXPECT_TRUE(doubleBuffered);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(picture));
}

// Esc opens and closes the pause menu in a race; from the title it ends the loop.
TEST_F(WindowTest, EscapePausesTheRaceAndQuitsFromTheTitle)
{
    runFrames(2);
    press(platform::Key::Escape);
    ASSERT_TRUE(settle());
    EXPECT_EQ(app->ui.screen, Screen::Pause);
    press(platform::Key::Escape);
    ASSERT_TRUE(settle());
    EXPECT_EQ(app->ui.screen, Screen::Race);
    press(platform::Key::Escape);
    for (int i = 0; i < 3; ++i) press(platform::Key::Down);  // Resume, Restart, Settings, Quit to title
    press(platform::Key::Return);
    ASSERT_TRUE(settle());
    EXPECT_EQ(app->ui.screen, Screen::Title);
    press(platform::Key::Escape);
    EXPECT_FALSE(settle());
    EXPECT_EQ(app->exitCode, 0);
}

TEST_F(WindowTest, ClosingTheWindowEndsTheLoopWithExitCodeZero)
{
    platform::injectClose();
    EXPECT_FALSE(settle());
    EXPECT_EQ(app->exitCode, 0);
}

TEST_F(WindowTest, MinimisedProducesNoFramesUntilRestored)
{
    platform::injectActivation(true);
    ASSERT_TRUE(settle());
    EXPECT_FALSE(app->ui.active);
    platform::injectActivation(false);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(app->ui.active);
}

// The window may change size (a resizable window, a desktop that changes resolution): the
// game keeps drawing its 1024x768 picture, and the new size only changes how it is shown.
TEST_F(WindowTest, SizeMessagesKeepThe1024x768Picture)
{
    for (const auto& [width, height] : {std::pair{1024, 0}, {800, 600}, {1920, 1080}, {1024, 768}}) {
        platform::injectSize(width, height);
        ASSERT_TRUE(settle());
        runFrames(1);
        GLint viewport[4] = {};
        glGetIntegerv(GL_VIEWPORT, viewport);
        EXPECT_EQ(viewport[2], 1024) << width << "x" << height;
        EXPECT_EQ(viewport[3], 768) << width << "x" << height;
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

TEST_F(WindowTest, StartUpSetsOptionStartValues)
{
    EXPECT_EQ(app->settings.display.renderPath, 2);
    EXPECT_EQ(app->settings.display.textureQuality, 0);
    EXPECT_EQ(app->settings.display.mipmapMode, 2);
    EXPECT_TRUE(app->settings.display.transparency);
    EXPECT_TRUE(app->settings.display.culling);
    EXPECT_FALSE(app->debug.readout || app->debug.wireframe || app->settings.display.fog || app->views.freeCameraOn);
    EXPECT_EQ(app->debug.glError, nullptr);
    EXPECT_GT(app->clock.fps(), 0.0f);
    // The car camera starts on the car as it stands at the start, so the first frame shows it.
    Camera onCar;
    placeCarCamera(onCar, app->race.sim->physics().chassis->pose(), CameraView::NearChase);
    EXPECT_EQ(app->views.carCamera.eye.x, onCar.eye.x);
    EXPECT_EQ(app->views.carCamera.eye.z, onCar.eye.z);
    EXPECT_FLOAT_EQ(app->views.freeCamera.yaw, 3.14159265f);
}

} // namespace
