// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MotionBlur.h"
#include <vector>
#include "render/ScreenQuad.h"

void MotionBlur::init()
{
    width = 1024;
    height = 768;
    filter = GL_NEAREST;
    red = green = blue = 1.0f;
    kept = false;
    createTexture();
}

bool MotionBlur::createTexture()
{
    // Zeros for every RGB texel, counted in size_t, so the texture starts black: 1024 × 768 × 3
    // values.
    const std::vector<GLuint> black(static_cast<std::size_t>(width) * height * 3, 0);
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, 3, width, height, 0, GL_RGB, GL_UNSIGNED_INT, black.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(filter));
    return glGetError() == GL_NO_ERROR;
}

void MotionBlur::apply(std::optional<float> alpha)
{
    if (!alpha) {
        kept = false;
        return;
    }
    // Nothing is kept on the first frame after the blur starts, so that frame's scene is copied
    // unblended.
    if (kept) blendKept(*alpha);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The copy is taken after the blend, so the kept frame already holds the earlier ones, and
    // each frame feeds the next.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
    kept = true;
}

void MotionBlur::blendKept(float alpha) const
{
    // Depth testing is off so the screen quad covers the whole scene whatever its depth; it is
    // switched back on afterwards.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(red, green, blue, alpha);
    drawScreenQuad(texture, static_cast<float>(width), static_cast<float>(height));
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

std::optional<float> motionBlurAlpha(float speed, bool wireframe)
{
    float s = speed / 10.0f;
    // The negated test also turns a NaN speed into no blur. Speed 5 gives s 0.5 and an opacity of
    // 0.55, and speed 3 gives none.
    if (wireframe || !(s > 0.3f)) {
        return std::nullopt;
    }
    // Speed 12 gives s 1.2, capped to 0.85, so the opacity is 0.9.
    if (s > 0.85f) {
        s = 0.85f;
    }
    return s + 0.05f;
}
