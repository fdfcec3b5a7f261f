#pragma once
#include <GL/gl.h>

// The sky: a textured cube drawn around the camera before anything else, without depth
// testing, so that everything drawn later covers it.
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

    GLuint textures[6] = {};
};
