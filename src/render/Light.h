// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The values of OpenGL light 0, a positional light at the world point (150, 20, 0), and the
// scene's own ambient colour beside it.
struct Light {
    float sceneAmbient[4] = {0.7f, 0.7f, 0.4f, 0.5f};
    float ambient[4] = {0.4f, 0.4f, 0.4f, 0.4f};
    float diffuse[4] = {0.4f, 0.4f, 0.4f, 0.4f};
    float position[4] = {150.0f, 20.0f, 0.0f, 1.0f};
    float specular[4] = {0.7f, 0.7f, 0.7f, 0.7f};
};

// Sets light 0 and the scene's ambient colour from `light` and switches lighting on. Called after the camera view is set,
// so the position stays fixed in the world.
void applyLight0(const Light& light);
