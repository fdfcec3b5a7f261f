// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/Particles.h"
#include <GL/gl.h>
#include <cstdlib>

namespace {

const float colorTable[particleColorCount][3] = {
    {1.0f, 0.5f, 0.5f},  {1.0f, 0.75f, 0.5f}, {1.0f, 1.0f, 0.5f},  {0.75f, 1.0f, 0.5f},
    {0.5f, 1.0f, 0.5f},  {0.5f, 1.0f, 0.75f}, {0.5f, 1.0f, 1.0f},  {0.5f, 0.75f, 1.0f},
    {0.5f, 0.5f, 1.0f},  {0.75f, 0.5f, 1.0f}, {1.0f, 0.5f, 1.0f},  {1.0f, 0.5f, 0.75f},
};

// Whole numbers 0 to limit - 1 from std::rand, as a float; randomBelow(50) gives 0 to 49.
float randomBelow(int limit) { return static_cast<float>(std::rand() % limit); }

void setColor(Particle& particle, const float color[3])
{
    for (int axis = 0; axis < 3; ++axis) {
        particle.color[axis] = color[axis];
    }
}

void drawBubble(const Particle& particle)
{
    const float x = particle.position[0];
    // Each bubble is a 1 x 1 square drawn 4 below its position and 20 along -z from it.
    const float y = particle.position[1] - 4.0f;
    const float z = particle.position[2] - 20.0f;
    glColor4f(particle.color[0], particle.color[1], particle.color[2], 1.0f);
    glBegin(GL_TRIANGLE_STRIP);
    glTexCoord2f(1.0f, 1.0f);
    glVertex3f(x + 0.5f, y + 0.5f, z);
    glTexCoord2f(0.0f, 1.0f);
    glVertex3f(x - 0.5f, y + 0.5f, z);
    glTexCoord2f(1.0f, 0.0f);
    glVertex3f(x + 0.5f, y - 0.5f, z);
    glTexCoord2f(0.0f, 0.0f);
    glVertex3f(x - 0.5f, y - 0.5f, z);
    glEnd();
}

}  // namespace

void setUpParticles(ParticleSystem& system)
{
    for (int i = 0; i < particleColorCount; ++i) {
        for (int c = 0; c < 3; ++c) {
            system.colors[i][c] = colorTable[i][c];
        }
    }
    for (Particle& particle : system.particles) {
        particle.active = true;
        particle.life = 1.0f;
        // Fade runs 0.003 to 0.102, so a first life lasts from about 1 / 0.034, roughly 30 frames,
        // to 1 / 0.001 = 1000 frames.
        particle.fade = randomBelow(100) / 1000.0f + 0.003f;
        setColor(particle, system.colors[0]);
        // x speed runs from (0 - 26) * 10 = -260 to (49 - 26) * 10 = 230; y and z from -250 to
        // 240.
        particle.speed[0] = (randomBelow(50) - 26.0f) * 10.0f;
        particle.speed[1] = (randomBelow(50) - 25.0f) * 10.0f;
        particle.speed[2] = (randomBelow(50) - 25.0f) * 10.0f;
        particle.gravity[0] = 0.0f;
        // Adding 0.8 to the y speed each frame pushes every bubble upward over time.
        particle.gravity[1] = 0.8f;
        particle.gravity[2] = 0.0f;
    }
}

void moveParticle(Particle& particle, const float color[3])
{
    for (int axis = 0; axis < 3; ++axis) {
        // Position moves with the old speed before gravity is added.
        particle.position[axis] += particle.speed[axis] / 1000.0f;
        particle.speed[axis] += particle.gravity[axis];
    }
    particle.life -= particle.fade / 3.0f;
    // Reborn only once life falls below zero; a life of exactly 0 lasts one more frame.
    if (particle.life >= 0.0f) {
        return;
    }
    particle.life = 1.0f;
    // Rebirth fade runs 0.001 to 0.100.
    particle.fade = randomBelow(100) / 1000.0f + 0.001f;
    for (float& coordinate : particle.position) {
        coordinate = 0.0f;
    }
    // Rebirth speeds are far smaller than the start ones: x from -32 to 27, y and z from -10 to
    // 49.
    particle.speed[0] = randomBelow(60) - 32.0f;
    particle.speed[1] = (randomBelow(60) - 30.0f) + 20.0f;
    particle.speed[2] = (randomBelow(60) - 30.0f) + 20.0f;
    setColor(particle, color);
}

void moveParticles(ParticleSystem& system)
{
    for (int i = 0; i < particleCount; ++i) {
        Particle& particle = system.particles[i];
        // The colour table has 12 rows; bubbles beyond take them in turn.
        if (particle.active) moveParticle(particle, system.colors[i % particleColorCount]);
    }
}

void drawParticles(const ParticleSystem& system, GLuint texture, bool transparency)
{
    if (transparency) {
        glEnable(GL_BLEND);
        // Additive blending: the bubble's colour times its alpha is added to the picture.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    for (int i = 0; i < particleCount; ++i) {
        const Particle& particle = system.particles[i];
        if (particle.active) drawBubble(particle);
    }
    // Blending is switched off and the colour reset to white whether or not blending was on
    // before.
    glDisable(GL_BLEND);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}
