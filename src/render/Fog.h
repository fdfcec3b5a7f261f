// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

// Exponential fog whose density drifts at random while fog is on: every 10 seconds a new
// drift of -5 to 3 (in 1/20000 per second) is drawn, so the haze thickens and clears.
struct Fog {
    float timer = 0.0f;  // seconds since the drift was drawn
    float density = 0.0f;
    int32_t drift = 0;
    float color[4] = {};

    // Sets the fixed fog parameters with the haze's `colour` (red, green, blue), the start
    // density and the first drift.
    void init(const float colour[3]);
    // Hands the density to OpenGL.
    void apply() const;
    // Advances the drift by one frame of 1 / fps seconds.
    void advance(float fps);
};
