#include <SDL.h>
#include <cmath>
#include <string>
#include "harness/GameWindow.h"

namespace {

using WindowTest = GameWindow;

TEST_F(WindowTest, OpensFullScreenAt1024x768TitledRallodex)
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
    GLboolean doubleBuffered = GL_FALSE;
    glGetBooleanv(GL_DOUBLEBUFFER, &doubleBuffered);
    EXPECT_TRUE(doubleBuffered);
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

TEST_F(WindowTest, ZeroHeightSizeMessageUsesHeightOne)
{
    platform::injectSize(1024, 0);
    ASSERT_TRUE(settle());
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 1024);
    EXPECT_EQ(viewport[3], 1);
    GLfloat projection[16] = {};
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    EXPECT_TRUE(std::isfinite(projection[0])); // aspect 1024 / 1, not a division by zero
    platform::injectSize(1024, 768);
    ASSERT_TRUE(settle());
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
