// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include "app/Bindings.h"
#include "physics/CarCamera.h"

// What a player chooses and the game keeps between runs: display, sound, camera, HUD and the
// controls. Plain values with the game's start values as defaults; the settings file
// (SettingsFile.h) reads and writes them.
// Depends on: app/Bindings (the controls), physics/CarCamera (the camera views).

// The display presets; Custom when the items match none of them.
enum class Quality { Low, Medium, High, Custom };

struct DisplaySettings {
    bool fullScreen = true;            // full screen at the desktop's resolution, else a window
    Quality quality = Quality::Medium; // the preset the items below were last set from
    int renderPath = 2;                // 0 immediate, 1 arrays, 2 buffer objects
    bool displayLists = false;         // the world drawn through display lists
    bool culling = true;               // frustum culling
    int textureQuality = 0;            // 0 nearest, 1 linear magnification
    int mipmapMode = 2;                // 0 off, 1 nearest level, 2 blends two levels
    bool fog = false;                  // distance fog
    bool particles = false;            // bubbles
    bool motionBlur = true;            // the blur over the picture at speed
    bool transparency = true;          // translucent surfaces blended

    bool operator==(const DisplaySettings&) const = default;
};

// Sets the preset's items (draw path, display lists, culling, texture filters, fog, particles,
// motion blur, transparency) and the quality itself; Custom leaves the items as they are.
void applyQuality(DisplaySettings& display, Quality quality);

// The first preset whose items the display's match, or Custom.
Quality matchingQuality(const DisplaySettings& display);

struct SoundSettings {
    int musicVolume = 20;    // 0..100; 20 is the music's start level of today (Sound::setVolumePercent)
    int effectsVolume = 100; // 0..100
    int voiceVolume = 100;   // 0..100, the co-driver's calls
    bool musicOn = true;     // music plays
    bool voiceOn = true;     // the co-driver calls the notes

    bool operator==(const SoundSettings&) const = default;
};

// The music player's level (0..255, as + and - step it) as the settings' share of 0..100; a
// share set through Sound::setVolumePercent comes back unchanged.
int musicVolumeOf(int level);


enum class SpeedUnit { Kmh, Mph };

struct HudSettings {
    bool map = true;                      // the course map at the lower left
    bool paceSigns = true;                // the pace note over the clock
    bool splitGaps = true;                // the gap to the best run at each checkpoint
    SpeedUnit speedUnit = SpeedUnit::Kmh; // the speedometer's unit

    bool operator==(const HudSettings&) const = default;
};

struct Settings {
    DisplaySettings display;                   // picture and its quality items
    SoundSettings sound;                       // volumes
    CameraView camera = CameraView::NearChase; // the view the race starts in
    bool ghostVisible = true;                  // the best run's ghost car shown
    HudSettings hud;                           // items over the picture
    Bindings bindings;                         // keys and controller buttons
    std::string stage;                         // last chosen stage, empty = the first

    // Equal settings need no save.
    bool operator==(const Settings&) const = default;
};
