#include "FillUnit.h"
#include <GL/gl.h>
#include <chrono>
#include <vector>
#include "render/ScreenQuad.h"

namespace {

// A 256 x 256 checker of two greys with its mipmaps, sampled trilinearly.
GLuint checkerTexture()
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    for (int level = 0, size = 256; size >= 1; ++level, size /= 2) {
        std::vector<unsigned char> pixels(static_cast<std::size_t>(size) * size * 3);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const unsigned char grey = ((x / 8 + y / 8) % 2) != 0 ? 200 : 60;
                for (int c = 0; c < 3; ++c) pixels[(static_cast<std::size_t>(y) * size + x) * 3 + c] = grey;
            }
        }
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGB, size, size, 0, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return texture;
}

}  // namespace

double fillUnitMs()
{
    constexpr int layers = 60;
    const GLuint texture = checkerTexture();
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glDisable(GL_LIGHTING);
    glDisable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glColor3f(1.0f, 1.0f, 1.0f);
    // Six repeats across the screen: minified, so every pixel blends two mipmap levels.
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    glScalef(6.0f, 6.0f, 1.0f);
    glMatrixMode(GL_MODELVIEW);
    drawScreenQuad(texture, 1024.0f, 768.0f);
    glFinish();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < layers; ++i) drawScreenQuad(texture, 1024.0f, 768.0f);
    glFinish();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    glMatrixMode(GL_TEXTURE);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
    glDeleteTextures(1, &texture);
    return ms / layers;
}
