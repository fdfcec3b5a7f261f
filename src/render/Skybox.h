// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <GL/gl.h>
#include <string>

// The sky: a textured cube around the camera, unlit, behind everything else.
class Skybox {
public:
    // Face pictures in face order, in the sky's folder: back, down, front, left, right, up.
    static constexpr const char* names[6] = {"back.bmp", "down.bmp", "front.bmp", "left.bmp", "right.bmp", "up.bmp"};

    // Makes a mipmapped, edge-clamped texture of each face picture in `folder` (ending in
    // '/'), in place of any it had. A face whose picture is missing or unreadable gets
    // texture 0 and is drawn untextured.
    void load(const std::string& folder);
    // Deletes the faces' textures.
    void release();
    // Draws the cube centred on (x, y, z) with the given extents, every face turned inwards.
    void draw(float x, float y, float z, float width, float height, float length) const;
    // The same cube at the far depth, after the opaque world: it fills only the pixels the
    // world left empty, so a screen the world covers costs no sky, and the depth buffer is
    // left as it was.
    void drawBehind(float x, float y, float z, float width, float height, float length) const;

    GLuint textures[6] = {};
};
