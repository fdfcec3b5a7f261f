// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "render/Fog.h"
#include "render/LensFlare.h"
#include "render/Particles.h"
#include "render/Water.h"

struct DisplaySettings;
struct Stage;

// What moves in the scene besides the car: the fog's drift, the lake's wave, the bubbles, and
// the lens flare with the view frustum it shares with the culling.
// Depends on render (the effects' own state); advanced by the frame, only read by drawing.
struct SceneEffects {
    Fog fog;                 // drifting haze density
    WaterSurface water;      // the lake's grid and wave
    ParticleSystem bubbles;  // over the screen when particles are on
    LensFlare flare;         // the sun's flare and the view frustum
};

// Sets the effects' start values for `stage` (its haze's colour, random drift, bubbles, the lake's grid).
void startEffects(SceneEffects& effects, const Stage& stage);

// Moves the effects that are on by a frame of `seconds`; bubbles only where they are drawn.
void advanceEffects(SceneEffects& effects, const DisplaySettings& display, bool bubblesShown, float seconds);
