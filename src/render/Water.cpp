#include "render/Water.h"
#include <GL/gl.h>
#include <cmath>
#include <numbers>

void WaterSurface::fill()
{
    if (ready) {
        return;
    }
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j) {
            grid[i][j][0] = i / 5.0f - 4.5f;
            grid[i][j][1] = j / 5.0f - 4.5f;
            grid[i][j][2] = static_cast<float>(std::sin((i / 5.0) * 40.0 / 360.0 * 2.0 * std::numbers::pi) / 40.0);
        }
    }
    ready = true;
}

void WaterSurface::shiftWave()
{
    for (int j = 0; j < size; ++j) {
        const float first = grid[0][j][2];
        for (int i = 0; i < size - 1; ++i) {
            grid[i][j][2] = grid[i + 1][j][2];
        }
        grid[size - 1][j][2] = first;
    }
}

void WaterSurface::advance(float fps)
{
    if (waveTimer > waveInterval) {
        shiftWave();
        waveTimer = 0.0f;
    }
    waveTimer += 1.0f / fps;
}

void WaterSurface::drawQuads() const
{
    constexpr float scale = 42.5f;
    auto corner = [this](int i, int j) {
        glTexCoord2f(i / 2.0f, j / 2.0f);
        glVertex3f(grid[i][j][0] * scale, grid[i][j][1] * scale, grid[i][j][2] * scale);
    };
    glBegin(GL_QUADS);
    for (int i = 0; i < size - 1; ++i) {
        for (int j = 0; j < size - 1; ++j) {
            corner(i, j);
            corner(i, j + 1);
            corner(i + 1, j + 1);
            corner(i + 1, j);
        }
    }
    glEnd();
}

void WaterSurface::draw(GLuint texture, bool transparency, float fps)
{
    fill();
    glPushMatrix();
    glTranslatef(3220.0f, -875.0f, 820.0f);
    glRotatef(90.0f, 1.0f, 0.0f, 0.0f);
    if (transparency) {
        // The surface is added to 85 % of what lies behind it.
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_SRC_ALPHA);
        glColor4f(1.0f, 1.0f, 1.0f, 0.85f);
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    drawQuads();
    glPopMatrix();
    advance(fps);
}
