// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowProc.h"
#include <GL/gl.h>
#include <utility>
#include "app/App.h"
#include "app/ReplayScreen.h"
#include "app/Screens.h"
#include "platform/canvas.h"

namespace {

using platform::Key;

// Flips an option and confirms it with the text for its new state.
void toggle(App& app, bool& option, const char* onText, const char* offText)
{
    option = !option;
    app.ui.status.show(option ? onText : offText);
}

// A display setting flipped by its F-key: confirmed, put in force and saved.
void toggleSetting(App& app, bool& option, const char* onText, const char* offText)
{
    toggle(app, option, onText, offText);
    settingsChanged(app);
}

void toggleWireframe(App& app)
{
    toggle(app, app.debug.wireframe, "Wireframe on", "Wireframe off");
    if (app.debug.wireframe) {
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    } else {
        glPolygonMode(GL_FRONT, GL_FILL); // back faces are culled, so their mode never shows
    }
}

// Steps a setting of `count` values on and confirms it with its text.
void cycleSetting(App& app, int& value, int count, const char* const* texts)
{
    value = (value + 1) % count;
    app.ui.status.show(texts[value]);
    settingsChanged(app);
}

void toggleMusic(App& app)
{
    if (app.sound.playing) {
        app.sound.stop();
        app.ui.status.show("Sound stopped");
    } else {
        app.sound.play();
        app.ui.status.show("Play Sound");
    }
    app.settings.sound.musicOn = app.sound.playing;
    settingsChanged(app);
}

// + and - step the music's volume as today; the settings keep it as a share of full.
void stepMusicVolume(App& app, void (Sound::*step)())
{
    (app.sound.*step)();
    app.settings.sound.musicVolume = musicVolumeOf(app.sound.volume);
    saveSettings(app);  // not put in force again: that would round the step away
}

// The free camera on or off; it starts where the car camera is, looking the same way.
void toggleFreeCamera(App& app)
{
    toggle(app, app.views.freeCameraOn, "Free Camera", "Camera on Car");
    takeOverCarCamera(app.views);
}

void togglePause(App& app)
{
    toggle(app, app.ui.paused, "Pause", "Play!");
    holdRace(app.race);
    app.clock.hold();
}

// Keys that change how the picture is made, the music and the help page, on every screen.
// True when the key was one of them.
bool optionKey(App& app, Key key)
{
    static const char* const filterTexts[] = {"Texture Quality: Nearest Neighbor", "Texture Quality: Linear"};
    static const char* const mipmapTexts[] = {"MipMap off", "MipMap Quality: Nearest Neighbor", "MipMap Quality: Linear"};
    static const char* const pathTexts[] = {"Immediate Mode", "Vertex Arrays", "Vertex Buffer Objects"};
    DisplaySettings& d = app.settings.display;
    switch (key) {
    case Key::M: toggleMusic(app); return true;
    case Key::Plus: stepMusicVolume(app, &Sound::volumeUp); return true;
    case Key::Minus: stepMusicVolume(app, &Sound::volumeDown); return true;
    case Key::V: toggleSetting(app, app.settings.sound.voiceOn, "Co-driver on", "Co-driver off"); return true;
    case Key::B: app.sound.togglePause(); return true;
    case Key::Q: app.debug.showBoxes = !app.debug.showBoxes; return true;
    case Key::F2: toggle(app, app.debug.readout, "Debug Display on", "Debug Display off"); return true;
    case Key::F3: toggleWireframe(app); return true;
    case Key::F4: cycleSetting(app, d.textureQuality, 2, filterTexts); return true;
    case Key::F5: cycleSetting(app, d.mipmapMode, 3, mipmapTexts); return true;
    case Key::F6: cycleSetting(app, d.renderPath, 3, pathTexts); return true;
    case Key::F7: toggleSetting(app, d.displayLists, "Display Lists ON", "Display Lists OFF"); return true;
    case Key::F8: toggleSetting(app, d.culling, "Frustum Culling on", "Frustum Culling off"); return true;
    case Key::F9: toggleSetting(app, d.transparency, "Transparency on", "Transparency off"); return true;
    case Key::N: toggleSetting(app, d.fog, "Fog on", "Fog off"); return true;
    case Key::Y: toggleSetting(app, d.particles, "Particles On", "Particles Off"); return true;
    default: return false;
    }
}

// A race command by its key or button; the driving actions are sampled each frame instead.
void raceAction(App& app, Action action)
{
    switch (action) {
    case Action::Pause: togglePause(app); break;
    case Action::FreeCamera: toggleFreeCamera(app); break;
    case Action::DriverSeat: toggle(app, app.views.driverSeat, "Camera on EGO", "Camera following!"); break;
    case Action::Ghost: toggleSetting(app, app.settings.ghostVisible, "Ghost on", "Ghost off"); break;
    case Action::NewRace:
        startRaceAfresh(app);
        app.ui.status.show("New race");
        break;
    default: break;
    }
}

// The race's own keys: F1's page, Esc's pause menu and the bound commands.
void raceKey(App& app, Key key)
{
    if (key == Key::F1) {
        app.ui.helpVisible = !app.ui.helpVisible;
        app.clock.hold();
    } else if (key == Key::Escape) {
        openPauseMenu(app);
    } else {
        raceAction(app, actionForKey(app.settings.bindings, key));
    }
}

// A menu's keys: Up and Down move the highlight, Left and Right change a setting, Return
// chooses, Esc goes back.
void menuKey(App& app, Key key)
{
    switch (key) {
    case Key::Up: moveSelection(app, -1); break;
    case Key::Down: moveSelection(app, 1); break;
    case Key::Left: stepLine(app, app.ui.selected, -1); break;
    case Key::Right: stepLine(app, app.ui.selected, 1); break;
    case Key::Return: chooseLine(app, app.ui.selected); break;
    case Key::Escape: goBack(app); break;
    default: break;
    }
}

void keyDown(App& app, Key key)
{
    if (app.ui.rebinding >= 0) {
        bindPressed(app, key, platform::PadButton::None);
        return;
    }
    if (app.ui.helpVisible && key != Key::F1 && key != Key::Escape) return;
    if (app.ui.helpVisible) {
        app.ui.helpVisible = false;
        app.clock.hold();
        return;
    }
    if (optionKey(app, key)) return;
    if (app.ui.screen == Screen::Race) {
        raceKey(app, key);
    } else if (app.ui.screen == Screen::Replay) {
        replayKey(app, key);
    } else {
        menuKey(app, key);
    }
}

// A controller's button: in the race its bound command (the pad's pause opens the pause menu,
// since a controller has no Esc); in a menu the pad moves the highlight, A chooses, B and
// Start go back.
void padDown(App& app, platform::PadButton button)
{
    using platform::PadButton;
    if (app.ui.rebinding >= 0) {
        bindPressed(app, Key::None, button);
        return;
    }
    if (app.ui.screen == Screen::Race) {
        const Action action = actionForPad(app.settings.bindings, button);
        if (action == Action::Pause) {
            openPauseMenu(app);
        } else if (action == Action::Reset) {
            app.race.input.keys.reset = true;  // acts in the next step, as a tapped R
        } else {
            raceAction(app, action);
        }
        return;
    }
    if (app.ui.screen == Screen::Replay) {
        replayPad(app, button);
        return;
    }
    // The pad's buttons stand for the menu keys they do the work of.
    constexpr std::pair<PadButton, Key> menuKeys[] = {
        {PadButton::DPadUp, Key::Up},       {PadButton::DPadDown, Key::Down}, {PadButton::DPadLeft, Key::Left},
        {PadButton::DPadRight, Key::Right}, {PadButton::A, Key::Return},      {PadButton::B, Key::Escape},
        {PadButton::Start, Key::Escape}};
    for (const auto& [pad, key] : menuKeys) {
        if (pad == button) menuKey(app, key);
    }
}

// The mouse highlights the line under it and a click chooses it.
void mouse(App& app, const platform::WindowMessage& message)
{
    const int line = menuLineAt(screenPanel(app), message.x, message.y);
    if (line < 0 || app.ui.rebinding >= 0) return;
    app.ui.selected = line;
    if (message.type == platform::MessageType::MouseDown) chooseLine(app, line);
}

} // namespace

void windowProc(App& app, const platform::WindowMessage& message)
{
    switch (message.type) {
    case platform::MessageType::Activate:
        app.ui.active = !message.minimised;
        holdRace(app.race);
        app.clock.hold();
        break;
    case platform::MessageType::Close: platform::postQuit(0); break;
    case platform::MessageType::KeyDown: keyDown(app, message.key); break;
    case platform::MessageType::PadButtonDown: padDown(app, message.padButton); break;
    case platform::MessageType::MouseMove:
    case platform::MessageType::MouseDown: mouse(app, message); break;
    // The picture keeps its size and shape: the last one is shown again to fit the new window.
    case platform::MessageType::Size: platform::presentCanvas(); break;
    case platform::MessageType::KeyUp:
    case platform::MessageType::Quit: break;
    }
}
