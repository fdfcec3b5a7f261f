// SPDX-License-Identifier: GPL-3.0-or-later
#include "FillUnit.h"
#include <GL/gl.h>
#include <chrono>
#include <utility>
#include <vector>
#include "render/ScreenQuad.h"

namespace {

// A 256 x 256 checker of two greys with its mipmaps, sampled trilinearly.
GLuint checkerTexture()
{
    // The texture is rebuilt on each call and deleted at the end of `fillUnitMs`, so no texture
    // outlives a measurement.
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Halving from 256 down to 1 uploads all nine levels (256, 128, …, 1). The trilinear min
    // filter set below needs the whole chain to sample mipmaps.
    for (int level = 0, size = 256; size >= 1; ++level, size /= 2) {
        std::vector<unsigned char> pixels(static_cast<std::size_t>(size) * size * 3);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // The squares are 8 texels wide at every level, not scaled per level. At sizes 8
                // and below, x / 8 and y / 8 are 0, so every texel is 60.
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

// Corners (x, y, s, t) of the layer as a grid of square cells `cell` pixels wide, two
// triangles each; none for `cell` 0, the layer as one quad.
std::vector<float> cellCorners(int cell)
{
    std::vector<float> corners;
    // Testing `cell` > 0 in the outer loop leaves the vector empty for `cell` 0. For 32 px the
    // grid is 32 x 24 cells, so 768 cells and 4608 corners.
    for (int y = 0; cell > 0 && y < 768; y += cell) {
        for (int x = 0; x < 1024; x += cell) {
            const float x0 = static_cast<float>(x), y0 = static_cast<float>(y);
            const float x1 = x0 + static_cast<float>(cell), y1 = y0 + static_cast<float>(cell);
            // The two triangles (x0,y0)(x0,y1)(x1,y1) and (x0,y0)(x1,y1)(x1,y0) share the diagonal
            // and cover the cell exactly.
            for (const auto& [cx, cy] : {std::pair{x0, y0}, {x0, y1}, {x1, y1}, {x0, y0}, {x1, y1}, {x1, y0}}) {
                // s runs 0 to 1 left to right. t is flipped, so the top row (y 0) gets t 1 and the
                // bottom row (y 768) gets t 0.
                corners.insert(corners.end(), {cx, cy, cx / 1024.0f, 1.0f - cy / 768.0f});
            }
        }
    }
    return corners;
}

// The cells sent from client arrays, as the world's meshes are.
void drawCells(GLuint texture, const std::vector<float>& corners)
{
    glBindTexture(GL_TEXTURE_2D, texture);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // Top 0 and bottom 768 make y grow downwards, matching the corners' pixel coordinates.
    glOrtho(0.0, 1024.0, 768.0, 0.0, 0.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    // The stride of 16 bytes is the four floats of each corner; texture coordinates start two
    // floats in.
    glVertexPointer(2, GL_FLOAT, 16, corners.data());
    glTexCoordPointer(2, GL_FLOAT, 16, corners.data() + 2);
    // One vertex per four floats: 4608 corners × 4 floats / 4 gives 4608 vertices.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size() / 4));
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    // The pops restore both matrices and leave the mode on modelview, as the caller expects.
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

void drawLayer(GLuint texture, const std::vector<float>& corners)
{
    if (corners.empty()) {
        drawScreenQuad(texture, 1024.0f, 768.0f);
    } else {
        drawCells(texture, corners);
    }
}

}  // namespace

double fillUnitMs(int cell)
{
    constexpr int layers = 60;
    const GLuint texture = checkerTexture();
    const std::vector<float> corners = cellCorners(cell);
    // Every state change below is undone by the pop near the end, so the caller's state survives
    // the measurement.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glDisable(GL_LIGHTING);
    glDisable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
    // With GL_ALWAYS each layer passes and writes depth, so every fragment pays for the depth test
    // without earlier layers hiding later ones.
    glDepthFunc(GL_ALWAYS);
    glColor3f(1.0f, 1.0f, 1.0f);
    // Six repeats across the screen: minified, so every pixel blends two mipmap levels.
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    // Across 1024 pixels, 6 × 256 = 1536 texels is about 1.5 texels per pixel; down 768 pixels it
    // is 2. Either way, level 0 is minified. The default GL_REPEAT wrap tiles the checker.
    glScalef(6.0f, 6.0f, 1.0f);
    glMatrixMode(GL_MODELVIEW);
    // This untimed layer, finished before the clock starts, keeps uploads and first-use costs out
    // of the figure.
    drawLayer(texture, corners);
    glFinish();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < layers; ++i) drawLayer(texture, corners);
    // Finishing before reading the clock counts the queued GPU work, not only the time spent
    // issuing it.
    glFinish();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    glMatrixMode(GL_TEXTURE);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
    glDeleteTextures(1, &texture);
    // Mean per layer: 120 ms for 60 layers gives 2 ms.
    return ms / layers;
}
