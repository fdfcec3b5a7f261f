// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/Fog.h"
#include <GL/gl.h>
#include <cstdlib>

namespace {
// rand() % 9 gives 0..8, so the drift is -5..3 and leans towards clearing.
int32_t randomDrift() { return std::rand() % 9 - 5; }
}  // namespace

void Fog::init(const float colour[3])
{
    color[0] = colour[0];
    color[1] = colour[1];
    color[2] = colour[2];
    color[3] = 1.0f;
    glFogi(GL_FOG_MODE, GL_EXP);
    glFogfv(GL_FOG_COLOR, color);
    glHint(GL_FOG_HINT, GL_NICEST);
    // Start and end matter only to linear fog; with GL_EXP only the density counts.
    glFogf(GL_FOG_START, 1.0f);
    glFogf(GL_FOG_END, 1.0e10f);
    density = 0.001f;
    drift = randomDrift();
}

void Fog::advance(float fps)
{
    timer += 1.0f / fps;
    // The drift is per second over 20000, split over the frame. Drift -5 at 50 fps takes 0.000005
    // a frame and would clear the start density in 20 seconds.
    density += static_cast<float>(drift) / (fps * 20000.0f);
    if (density < 0.0f) {
        density = 0.0f;
    }
    if (timer > 10.0f) {
        timer = 0.0f;
        drift = randomDrift();
    }
}

void Fog::apply() const
{
    glFogf(GL_FOG_DENSITY, density);
}
