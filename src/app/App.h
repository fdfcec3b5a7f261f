// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include "app/FrameClock.h"
#include "app/FramePacer.h"
#include "app/RaceSession.h"
#include "app/RenderResources.h"
#include "app/SceneEffects.h"
#include "app/Settings.h"
#include "app/SettingsFile.h"
#include "app/StatusMessage.h"
#include "app/Views.h"
#include "race/ReplayPlayer.h"
#include "sound/AudioDevice.h"
#include "sound/CarAudio.h"
#include "sound/Sound.h"

// The screens the game shows.
enum class Screen {
    Title,     // Drive, Best times, Settings, Quit over the course seen from a slow camera
    Race,      // the race
    Pause,     // Resume, Restart, Settings, Quit to title, Quit game over the frozen race
    Results,   // the finish: time, place, gaps; Race again, Title
    Settings,  // the settings pages
    BestTimes, // the best five times
    Replay     // a recorded run played back
};

// Where a replay is watched from: cameras beside the road, the chase camera on the recorded
// car, or the free camera.
enum class ReplayView { Trackside, Chase, Free };

// What the screens hold between frames: which one is up and where its highlight is.
struct Ui {
    Screen screen = Screen::Title;        // the screen that is up
    Screen behindSettings = Screen::Title; // where Back leaves the settings or best times for
    int settingsPage = -1;                // the settings page open, -1 for the list of pages
    int selected = 0;                     // the highlighted line of the screen's menu
    int rebinding = -1;                   // the action waiting for its new key, -1 for none
    int pointerX = -1, pointerY = -1;     // where the pointer was last seen, -1 before it was
    Screen behindReplay = Screen::Title;  // where leaving a replay goes back to
    ReplayView replayView = ReplayView::Trackside; // the replay's camera
    float titleSeconds = 0.0f;            // how far the title's camera has turned
    bool paused = false;                  // P: the race stops without a menu
    bool helpVisible = false;             // F1: the keys' page
    bool active = true;                   // false while the window is minimised
    StatusMessage status;                 // the last command's confirmation
};

// Switches that show how the picture is made.
struct DebugState {
    bool wireframe = false;         // F3
    bool showBoxes = false;         // Q: checkpoint and mesh boxes
    bool readout = false;           // F2: frame rate and GL error lines
    const char* glError = nullptr;  // the last frame's GL error text
    int worldMeshesDrawn = 0;       // world meshes the last frame sent to GL
    bool fullDetail = false;        // every world mesh at full detail, whatever its distance (the bench's "before")
};

// The running game: its parts, each handed on its own to the code that uses it.
struct App {
    Settings settings;           // what the player chose
    SettingsFile settingsFile;   // where it is kept
    std::string settingsNotice;  // a fault of the settings file read at start-up
    RaceSession race;            // the race driven
    ReplayPlayer replay;         // the run watched on the replay screen
    RenderResources resources;   // what the renderer draws with
    SceneEffects effects;        // fog, water, bubbles, flare
    Views views;                 // the cameras
    FrameClock clock;            // the drawn frames' time
    DebugState debug;            // F2, F3 and Q
    Ui ui;                       // the screen that is up
    AudioDevice audio;           // the one output the music and the car are heard on; closed last
    Sound sound;                 // the music
    CarAudio carAudio;           // the car's sounds and the co-driver
    bool paced = true;           // frames at most 60 a second; benchmarks turn it off
    FramePacer pacer{60.0};      // keeps them there
    int exitCode = 0;            // what the quit message carried, once it came
};
