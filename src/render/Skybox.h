// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <GL/gl.h>

// The sky: a textured cube around the camera, unlit, behind everything else.
class Skybox {
public:
    // Face pictures in face order: back, down, front, left, right, up.
    static constexpr const char* names[6] = {
        "../bin/gfx/skybox/back.bmp", "../bin/gfx/skybox/down.bmp",  "../bin/gfx/skybox/front.bmp",
        "../bin/gfx/skybox/left.bmp", "../bin/gfx/skybox/right.bmp", "../bin/gfx/skybox/up.bmp",
    };

    // Makes a mipmapped, edge-clamped texture of each face picture. A face whose picture is
    // missing or unreadable keeps texture 0 and is drawn untextured.
    void load();
    // Draws the cube centred on (x, y, z) with the given extents, every face turned inwards.
    void draw(float x, float y, float z, float width, float height, float length) const;
    // The same cube at the far depth, after the opaque world: it fills only the pixels the
    // world left empty, so a screen the world covers costs no sky, and the depth buffer is
    // left as it was.
    void drawBehind(float x, float y, float z, float width, float height, float length) const;

    GLuint textures[6] = {};
};
