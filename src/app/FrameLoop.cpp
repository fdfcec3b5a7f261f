// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FrameLoop.h"
#include <cmath>
#include <cstdio>
#include <string>
#include "app/App.h"
#include <algorithm>
#include "app/HelpScreen.h"
#include "app/Input.h"
#include "app/Options.h"
#include "app/RenderScene.h"
#include "app/ReplayScreen.h"
#include "app/Screens.h"
#include "app/Window.h"
#include "app/WindowProc.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/events.h"
#include "sim/SoundFeed.h"

namespace {
// The title's camera circles the course slowly, high over it, looking at its middle.
void turnTitleCamera(App& app)
{
    // Runs the game's loop: each pass handles one waiting window message, or sleeps until an event
    // while minimised or paused, or runs and presents one frame. Messages come first, so a frame
    // is drawn only when the queue is empty. A frame ticks the clock, samples input, advances the
    // race only on the race and results screens, places the cameras, advances the effects by the
    // clock's seconds and draws. The help page and the other screens hold the race and pause the
    // car's audio, so their time never turns into simulation steps.
    constexpr float turnSeconds = 240.0f;  // one full turn
    const CheckpointList& course = app.race.sim->course();
    Vector4 middle;
    for (const Vector4& position : course.positions) middle += position;
    // The max keeps a course with no checkpoints from dividing by zero.
    middle = middle.scaled(1.0f / static_cast<float>(std::max<std::size_t>(course.positions.size(), 1)));
    // After 60 seconds of title time the angle is a quarter turn, about 1.571 radians; the eye
    // circles 1400 units out and 700 above the middle.
    const float angle = app.ui.titleSeconds / turnSeconds * 6.2831853f;
    app.views.freeCamera.lookAt(
        Vector4(middle.x + 1400.0f * std::cos(angle), middle.y + 700.0f, middle.z + 1400.0f * std::sin(angle)), middle,
        Vector4(0.0f, 1.0f, 0.0f));
}

// The race runs on the race screen, and on the results screen the car is braked to a stop;
// the other screens hold it.
void advanceRace(App& app, std::int64_t now, std::int64_t frequency)
{
    if (app.ui.screen == Screen::Results) {
        // Clearing every key before setting brake keeps a held accelerator or steering key from
        // carrying into the results screen.
        app.race.input.keys = DrivingKeys{};
        app.race.input.keys.brake = true;
    } else if (app.ui.screen != Screen::Race) {
        holdRace(app.race);
        app.carAudio.pause();
        return;
    }
    const float throttle = app.race.input.keys.forward ? 1.0f : 0.0f;
    const StepOutcome outcome = runRaceSteps(app.race, now, frequency);
    app.carAudio.update(carSoundsOf(*app.race.sim, app.race.paceNotes, throttle),
                        static_cast<float>(outcome.steps * Simulation::stepSeconds));
    for (const std::string& error : outcome.errors) {
        std::fprintf(stderr, "%s\n", error.c_str());
        app.ui.status.show(error);
    }
    if (outcome.finished) openResults(app);
}

void advanceViews(App& app)
{
    placeCarCamera(app.views.carCamera, app.race.sim->physics().chassis->pose(),
                   carCameraView(app.views, app.settings.camera));
    if (app.ui.screen == Screen::Title) {
        app.ui.titleSeconds += app.clock.seconds();
        turnTitleCamera(app);
    }
    if (app.ui.screen == Screen::Replay) advanceReplayView(app);
}

// The menus' screens are drawn over the course seen from the title's camera or over the
// frozen race they were opened from.
bool overTitle(const App& app)
{
    const Screen screen = app.ui.screen;
    return screen == Screen::Title ||
           ((screen == Screen::Settings || screen == Screen::BestTimes) && app.ui.behindSettings == Screen::Title);
}

void drawScreen(App& app)
{
    if (app.ui.helpVisible) {
        drawHelpPage(app.resources.effectTextures.menu, *app.resources.smallFont, app.settings.bindings);
        return;
    }
    if (app.ui.screen == Screen::Replay) {
        drawReplay(app);
        return;
    }
    if (overTitle(app)) {
        drawScene(app, app.views.freeCamera);
        app.resources.motionBlur.apply(std::nullopt);
    } else {
        drawRaceView(app);
    }
    if (app.ui.screen != Screen::Race) {
        drawMenuPanel(*app.resources.largeFont, *app.resources.smallFont, screenPanel(app));
    }
}

void presentFrame(App& app)
{
    platform::presentCanvas();
    // The pacer sleeps only when the platform's swap is not paced already, so a frame is not
    // waited on twice.
    if (app.paced && !platform::swapIsPaced()) app.pacer.wait();
}
} // namespace

void runFrame(App& app)
{
    const std::int64_t now = platform::counterNow();
    const std::int64_t frequency = platform::counterFrequency();
    app.clock.tick(now, frequency);
    sampleInput(app);
    if (app.ui.helpVisible) {
        holdRace(app.race);
        app.carAudio.pause();
        app.clock.hold();
    } else {
        advanceRace(app, now, frequency);
    }
    advanceViews(app);
    advanceEffects(app.effects, app.settings.display, bubblesShown(app), app.clock.seconds());
    drawScreen(app);
}

PassResult dispatchNextMessage(App& app)
{
    platform::WindowMessage message;
    if (!platform::takeMessage(message)) return PassResult::Idle;
    if (message.type == platform::MessageType::Quit) {
        app.exitCode = message.exitCode;
        return PassResult::Quit;
    }
    windowProc(app, message);
    return PassResult::Message;
}

PassResult framePass(App& app)
{
    const PassResult handled = dispatchNextMessage(app);
    if (handled != PassResult::Idle) return handled;
    // Nothing is drawn while minimised or paused; waitForEvent blocks until the next message
    // instead of looping at full speed.
    if (!app.ui.active || app.ui.paused) {
        app.carAudio.pause();
        platform::waitForEvent();
        return PassResult::Idle;
    }
    runFrame(app);
    presentFrame(app);
    return PassResult::Frame;
}

int runGame(const Options& options)
{
    App app;
    loadSettings(app);
    // A stage named on the command line is the player's choice, as one made on the title is.
    if (!options.stage.empty()) app.settings.stage = options.stage;
    // Full screen needs both the command line and the saved settings to ask for it.
    const bool fullScreen = options.fullScreen && app.settings.display.fullScreen;
    const int created = createWindow(app, "Rallodex", 1024, 768, fullScreen);
    if (created != windowOk) {
        std::fprintf(stderr, "Rallodex: %s (code %d)\n", windowResultText(created), created);
        return created;
    }
    // The named stage's race starts once the window exists, so the game opens on the race instead
    // of the title.
    if (!options.stage.empty()) driveNewRace(app);
    // Loops until the quit message, whose code dispatchNextMessage stored in app.exitCode.
    while (framePass(app) != PassResult::Quit) {
    }
    destroyWindow(app);
    return app.exitCode;
}
