#pragma once
#include <GL/gl.h>
#include <optional>

// A feedback blur: each frame the fresh scene is overlaid with the previous blurred frame at
// opacity `alpha`, and the result is kept in a screen-sized texture as the next previous frame.
struct MotionBlur {
    int width = 0;
    int height = 0;
    GLenum filter = GL_LINEAR;
    float red = 1.0f;
    float green = 1.0f;
    float blue = 1.0f;
    float alpha = 0.0f;
    GLuint texture = 0;

    // Sets the 1024 x 768 size, white modulation and linear filter, and creates the texture.
    void init();
    // Creates the black texture; true when no OpenGL error is pending afterwards.
    bool createTexture();
    // Draws the scene and the previous image over it (or the scene over the previous image),
    // then copies the frame into the texture.
    void renderToTexture(bool drawSceneFirst, void (*scene)());
    // Shows the texture over the whole screen.
    void drawTexture() const;
};

// The blur opacity for a speed value: none up to speed 3 or in wireframe, else speed / 10
// capped at 0.85, plus 0.05.
std::optional<float> motionBlurAlpha(float speed, bool wireframe);
