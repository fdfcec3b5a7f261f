#include "app/FrameLoop.h"
#include <cstdio>
#include <optional>
#include <string>
#include "app/FramePacer.h"
#include "app/Game.h"
#include "content/CarModel.h"
#include "app/RenderScene.h"
#include "app/Window.h"
#include "app/WindowProc.h"
#include "platform/clock.h"
#include "platform/canvas.h"
#include "platform/display.h"
#include "platform/events.h"
#include "sim/SoundFeed.h"

namespace {
int exitCode = 0;
FramePacer pacer(60.0);

void presentFrame()
{
    platform::presentCanvas();
    if (game->paced && !platform::swapIsPaced()) {
        pacer.wait();
    }
}

// The scene, through the motion blur when the car is fast and wireframe is off.
void drawScene()
{
    const std::optional<float> blur = motionBlurAlpha(game->sim->speed(), game->wireframe);
    if (!blur) {
        renderScene();
        return;
    }
    game->motionBlur.alpha = *blur;
    game->motionBlur.drawBlurred(renderScene);
}

// A failed save is told to the player.
void tellSaveError(Game& g, const std::string& error)
{
    if (!error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        g.statusMessage.show(error.c_str());
    }
}

// The finishing time goes into the highscore table, and a new best run's recording becomes
// the ghost of the races after this one.
void storeRaceTime(Game& g)
{
    tellSaveError(g, g.bestRun.finish(g.sim->recording(), g.highscores));
    tellSaveError(g, g.highscores.insert(g.sim->race().timeMs));
}

// Runs the steps the wall time since the last frame calls for, then puts the car camera on
// the car as the last step left it.
void advanceSimulation(Game& g)
{
    const int steps = g.stepClock.stepsFor(platform::counterNow(), platform::counterFrequency());
    const float throttle = g.stepInput.keys.forward ? 1.0f : 0.0f;
    if (g.sim->runFrame(steps, g.stepInput)) {
        storeRaceTime(g);
    }
    g.carAudio.update(carSoundsOf(*g.sim, g.paceNotes, throttle), static_cast<float>(steps * Simulation::stepSeconds));
    placeCarCamera(g.carCamera, g.sim->physics().chassis->pose(), g.egoCamera);
}

void drawFrame()
{
    game->handleKeys();
    game->handleMouse();
    if (game->helpVisible) {
        game->holdSimulation();
        game->carAudio.pause();
        game->helpScreen.draw(*game->smallFont);
    } else {
        advanceSimulation(*game);
        drawScene();
    }
    presentFrame();
}
} // namespace

PassResult dispatchNextMessage()
{
    platform::WindowMessage message;
    if (!platform::takeMessage(message)) {
        return PassResult::Idle;
    }
    if (message.type == platform::MessageType::Quit) {
        exitCode = message.exitCode;
        return PassResult::Quit;
    }
    windowProc(message);
    return PassResult::Message;
}

PassResult framePass()
{
    const PassResult handled = dispatchNextMessage();
    if (handled != PassResult::Idle) {
        return handled;
    }
    if (!game->active || game->paused) {
        game->carAudio.pause();
        platform::waitForEvent();
        return PassResult::Idle;
    }
    drawFrame();
    return PassResult::Frame;
}

int quitExitCode() { return exitCode; }

int runGame(bool fullScreen)
{
    const int created = createWindow("Rallodex", 1024, 768, fullScreen);
    if (created != windowOk) {
        std::fprintf(stderr, "Rallodex: %s (code %d)\n", windowResultText(created), created);
        return created;
    }
    while (framePass() != PassResult::Quit) {
    }
    destroyWindow();
    return quitExitCode();
}
