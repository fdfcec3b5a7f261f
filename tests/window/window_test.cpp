// SPDX-License-Identifier: GPL-3.0-or-later
#include <SDL.h>
#include <string>
#include <utility>
#include "harness/GameWindow.h"

namespace {

using WindowTest = GameWindow;

// Under the tests' 1024x768 screen, full screen over the desktop is a 1024x768 window.
TEST_F(WindowTest, OpensFullScreenOverTheDesktopTitledRallodex)
{
    SDL_Window* window = static_cast<SDL_Window*>(game->window);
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

TEST_F(WindowTest, EscapeEndsTheLoopWithExitCodeZero)
{
    runFrames(2);
    press(platform::Key::Escape);
    EXPECT_FALSE(settle());
    EXPECT_EQ(quitExitCode(), 0);
}

TEST_F(WindowTest, ClosingTheWindowEndsTheLoopWithExitCodeZero)
{
    platform::injectClose();
    EXPECT_FALSE(settle());
    EXPECT_EQ(quitExitCode(), 0);
}

TEST_F(WindowTest, MinimisedProducesNoFramesUntilRestored)
{
    platform::injectActivation(true);
    ASSERT_TRUE(settle());
    EXPECT_FALSE(game->active);
    platform::injectActivation(false);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(game->active);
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
    EXPECT_EQ(game->renderPath, 2);
    EXPECT_EQ(game->textureQuality, 0);
    EXPECT_EQ(game->mipmapMode, 2);
    EXPECT_TRUE(game->transparency);
    EXPECT_TRUE(game->frustumCulling);
    EXPECT_FALSE(game->debugDisplay || game->wireframe || game->fogOn || game->freeCameraOn);
    EXPECT_EQ(game->glErrorText, nullptr);
    EXPECT_GT(game->fps, 0.0f);
    // The car camera starts on the car as it stands at the start, so the first frame shows it.
    Camera onCar;
    placeCarCamera(onCar, game->sim->physics().chassis->pose(), false);
    EXPECT_EQ(game->carCamera.eye.x, onCar.eye.x);
    EXPECT_EQ(game->carCamera.eye.z, onCar.eye.z);
    EXPECT_FLOAT_EQ(game->freeCamera.yaw, 3.14159265f);
}

} // namespace
