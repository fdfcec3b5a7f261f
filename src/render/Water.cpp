// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/Water.h"
#include <GL/gl.h>
#include <cmath>
#include <numbers>
#include <vector>

void WaterSurface::fill()
{
    // Later calls return at once, so a wave already shifted is not reset.
    if (ready) {
        return;
    }
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j) {
            // x and y run from -4.5 at i = 0 to 13.3 at i = 89, in steps of 0.2, before drawQuads
            // scales them.
            grid[i][j][0] = i / 5.0f - 4.5f;
            grid[i][j][1] = j / 5.0f - 4.5f;
            // The phase grows by 8 degrees per step, so one period is 45 steps and the 90 rows
            // hold exactly two periods. The wrap in shiftWave therefore keeps the wave continuous.
            // The amplitude is 1/40.
            grid[i][j][2] = static_cast<float>(std::sin((i / 5.0) * 40.0 / 360.0 * 2.0 * std::numbers::pi) / 40.0);
        }
    }
    ready = true;
}

void WaterSurface::shiftWave()
{
    // Each column j is rotated by one place along i; the first height moves to the end.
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
    // The test comes before the timer is advanced. At 50 fps the timer reads 0.02, 0.04, 0.06, so
    // the fourth call shifts, restarts from 0 and adds 0.02: one shift every three frames.
    if (waveTimer > waveInterval) {
        shiftWave();
        waveTimer = 0.0f;
    }
    waveTimer += 1.0f / fps;
}

void WaterSurface::drawQuads() const
{
    constexpr float scale = 42.5f;
    // Point (i, j) is vertex i * size + j; each cell is the quad (i, j), (i, j + 1),
    // (i + 1, j + 1), (i + 1, j), sent as arrays in one call instead of vertex by vertex.
    static const std::vector<GLuint> quads = [] {
        std::vector<GLuint> corners;
        // 89 by 89 cells with four indices each gives 31684 indices, built once and shared by
        // every call.
        for (GLuint i = 0; i + 1 < size; ++i) {
            for (GLuint j = 0; j + 1 < size; ++j) {
                corners.insert(corners.end(), {i * size + j, i * size + j + 1, (i + 1) * size + j + 1, (i + 1) * size + j});
            }
        }
        return corners;
    }();
    static const std::vector<float> texCoords = [] {
        std::vector<float> coords;
        for (int i = 0; i < size; ++i) {
            // Coordinates grow by 0.5 per point, so one texture width spans two cells.
            for (int j = 0; j < size; ++j) coords.insert(coords.end(), {i / 2.0f, j / 2.0f});
        }
        return coords;
    }();
    // The 3-D array is contiguous, so point (i, j) sits at floats (i * size + j) * 3. The copy is
    // scaled and the grid itself is left unscaled.
    std::vector<float> points(&grid[0][0][0], &grid[0][0][0] + size * size * 3);
    for (float& p : points) p *= scale;
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, points.data());
    glTexCoordPointer(2, GL_FLOAT, 0, texCoords.data());
    glDrawElements(GL_QUADS, static_cast<GLsizei>(quads.size()), GL_UNSIGNED_INT, quads.data());
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}

void WaterSurface::draw(GLuint texture, bool transparency, const float place[3]) const
{
    glPushMatrix();
    glTranslatef(place[0], place[1], place[2]);
    // The grid's x–y plane is turned into the world's x–z plane, with heights along the y axis.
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
}
