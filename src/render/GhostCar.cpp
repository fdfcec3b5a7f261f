// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/GhostCar.h"
#include <GL/gl.h>
#include "render/CarDrawing.h"

void drawGhostCar(const TextureTable& textures, const CarModel& car, const GhostSample& sample)
{
    CarPoses poses;
    poses.chassis = poseOf(sample.chassis);
    for (int i = 0; i < 4; ++i) poses.wheels[i] = poseOf(sample.wheels[i]);
    // First its depth alone, then its colour where it is the nearest surface.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // This pass writes only depth, filling the depth buffer with the car's nearest surfaces while
    // leaving the picture's colours unchanged.
    drawCar(textures, car, poses, sample.spin, sample.steer);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Pale blue at alpha 0.45, blended over whatever lies behind.
    glColor4f(0.7f, 0.85f, 1.0f, 0.45f);
    drawCar(textures, car, poses, sample.spin, sample.steer);
    glDisable(GL_BLEND);
    // Opaque white again, so whatever is drawn next is not tinted.
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}
