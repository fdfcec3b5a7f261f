#pragma once
#include <string>
#include "physics/CarCamera.h"

// What the player chose, kept between runs of the game.
enum class Quality { Low, Medium, High, Custom };

struct DisplaySettings {
    bool fullScreen = true;             // fill the screen, else a 1024x768 window
    Quality quality = Quality::Medium;  // the preset the items below match
    int renderPath = 2;                 // 0 immediate mode, 1 vertex arrays, 2 buffer objects
    bool displayLists = false;          // replay each mesh's list
    bool culling = true;                // skip meshes outside the view
    int textureQuality = 0;             // 0 nearest, 1 linear magnification
    int mipmapMode = 2;                 // 0 off, 1 nearest level, 2 linear between levels
    bool fog = false;                   // drifting haze
    bool particles = false;             // bubbles over the screen
    bool motionBlur = true;             // blur at speed
    bool transparency = true;           // blended car, water and bubbles
};

struct SoundSettings {
    int musicVolume = 100;   // 0..100
    int effectsVolume = 100; // 0..100
    int voiceVolume = 100;   // 0..100
    bool musicOn = true;     // music playing
    bool voiceOn = true;     // the co-driver calls the notes
};

enum class SpeedUnit { Kmh, Mph };

struct HudSettings {
    bool map = true;                     // the course map at the lower left
    bool paceSigns = true;               // the next bend's sign
    bool splitGaps = true;               // the gap to the best run at each checkpoint
    SpeedUnit speedUnit = SpeedUnit::Kmh; // speed shown in
};

struct Settings {
    DisplaySettings display;                  // picture and draw options
    SoundSettings sound;                      // volumes
    CameraView camera = CameraView::NearChase; // the car camera
    bool ghostVisible = true;                 // G shows the best run's car
    HudSettings hud;                          // items over the picture
    std::string stage;                        // last chosen stage, empty for the first
};

// Sets the draw path, lists, culling, filters, fog, particles, blur and transparency to a
// preset's values: Medium is the game's start values, High adds fog, Low drops the blur,
// blending and smooth filters for speed.
void applyQuality(DisplaySettings& display, Quality quality);

// The preset whose values the items hold, or Custom.
Quality matchingQuality(const DisplaySettings& display);
