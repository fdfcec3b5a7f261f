// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <GL/gl.h>

// One rising bubble, drawn fixed to the screen.
struct Particle {
    bool active = false;
    float life = 0.0f;
    float fade = 0.0f;  // life lost per frame is fade / 3
    float color[3] = {};
    float position[3] = {};
    float speed[3] = {};    // the position moves by speed / 1000 per frame
    float gravity[3] = {};  // added to speed every frame
};

constexpr int particleCount = 100;
constexpr int particleColorCount = 12;

// The bubbles and the colour table they are reborn with.
struct ParticleSystem {
    Particle particles[particleCount];
    float colors[particleColorCount][3] = {};
};

// Fills the colour table and gives every particle its start values, drawing random
// numbers per particle in the order fade, x, y, z speed.
void setUpParticles(ParticleSystem& system);

// Moves a drawn particle by one frame; one whose life ran out is reborn at the origin with
// a new fade and speed and `color`.
void moveParticle(Particle& particle, const float color[3]);

// Moves every active bubble by one frame.
void moveParticles(ParticleSystem& system);
// Draws every active bubble with `texture` (added to what lies behind when `transparency` is on).
void drawParticles(const ParticleSystem& system, GLuint texture, bool transparency);
