// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <GL/gl.h>
#include <optional>

// A feedback blur: each frame the fresh scene is overlaid with the previous blurred frame at
// opacity `alpha`, and the result, which the screen then shows, is kept in a screen-sized
// texture as the next previous frame.
struct MotionBlur {
    int width = 0;
    int height = 0;
    GLenum filter = GL_NEAREST;
    float red = 1.0f;
    float green = 1.0f;
    float blue = 1.0f;
    GLuint texture = 0;
    bool kept = false;  // the texture holds the last blurred frame

    // Sets the 1024 x 768 size, white modulation and nearest filter, and creates the texture.
    // The texture lies texel on pixel over the screen, so nearest reads what linear would,
    // at less cost.
    void init();
    // Creates the black texture; true when no OpenGL error is pending afterwards.
    bool createTexture();
    // Over the finished scene, which covers the whole screen: the kept frame at opacity
    // `alpha`, then the result kept for the next frame. Without an alpha the kept frame is
    // forgotten, so a blur that starts again starts from the scene, never from a stale frame.
    void apply(std::optional<float> alpha);
    // The kept frame over the picture at opacity `alpha`.
    void blendKept(float alpha) const;
};

// The blur opacity for a speed value: none up to speed 3 or in wireframe, else speed / 10
// capped at 0.85, plus 0.05.
std::optional<float> motionBlurAlpha(float speed, bool wireframe);
