// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <GL/gl.h>

// The animated water surface: a 90 x 90 grid of points whose heights form a sine wave of
// 45 grid steps, shifted one step every 0.05 seconds.
struct WaterSurface {
    static constexpr int size = 90;
    static constexpr float waveInterval = 0.05f;

    float grid[size][size][3] = {};  // x, y, height
    bool ready = false;
    float waveTimer = 0.0f;

    // Fills the grid on the first call only.
    void fill();
    // Moves every column's heights one step towards lower i, wrapping around.
    void shiftWave();
    // Shifts the wave if its interval has passed, then counts this frame of 1 / fps seconds.
    void advance(float fps);
    // Draws the grid as textured quads, each point scaled by 42.5; the texture repeats every
    // two cells.
    void drawQuads() const;
    // The lake: the grid laid flat with its corner at `place` in the world, with `texture`
    // (added to 85 % of what lies behind it when `transparency` is on).
    void draw(GLuint texture, bool transparency, const float place[3]) const;
};
