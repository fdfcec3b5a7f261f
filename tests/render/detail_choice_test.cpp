// SPDX-License-Identifier: GPL-3.0-or-later
#include <GL/glu.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include "render/DetailChoice.h"

namespace {

// The most pixels a move of length `step` anywhere in the view moves a point at `distance`
// from the eye, found by projecting through the game's projection over a grid of directions
// that fills the view and moves in every direction.
double largestMovePixels(double distance, double step)
{
    GLdouble model[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    GLdouble projection[16];
    const GLint viewport[4] = {0, 0, 1024, 768};
    const double f = 1.0 / std::tan(22.5 * M_PI / 180.0);
    const double aspect = 1024.0 / 768.0;
    std::fill(std::begin(projection), std::end(projection), 0.0);
    projection[0] = f / aspect;
    projection[5] = f;
    projection[10] = -5001.0 / 4999.0;
    projection[11] = -1.0;
    projection[14] = -2.0 * 5000.0 / 4999.0;
    double largest = 0.0;
    for (int gx = 0; gx <= 16; ++gx) {
        for (int gy = 0; gy <= 12; ++gy) {
            // A direction through pixel (64 gx, 64 gy), scaled to `distance`.
            const double tx = (gx / 8.0 - 1.0) * aspect / f;
            const double ty = (gy / 6.0 - 1.0) / f;
            const double scale = distance / std::sqrt(1.0 + tx * tx + ty * ty);
            const double p[3] = {tx * scale, ty * scale, -scale};
            double sx, sy, sz;
            gluProject(p[0], p[1], p[2], model, projection, viewport, &sx, &sy, &sz);
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dz = -1; dz <= 1; ++dz) {
                        const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
                        if (length == 0.0) continue;
                        double mx, my, mz;
                        gluProject(p[0] + dx * step / length, p[1] + dy * step / length, p[2] + dz * step / length, model,
                                   projection, viewport, &mx, &my, &mz);
                        largest = std::max(largest, std::hypot(mx - sx, my - sy));
                    }
                }
            }
        }
    }
    return largest;
}

TEST(DetailChoice, PixelsPerUnitBoundsEveryMoveInTheViewAndIsReachedInItsCorners)
{
    for (const double distance : {50.0, 400.0, 3000.0}) {
        const double step = distance * 1e-4;
        const double bound = step * pixelsPerUnit / distance;
        const double largest = largestMovePixels(distance, step);
        EXPECT_LE(largest, bound * 1.001) << distance;
        EXPECT_GE(largest, bound * 0.97) << distance;
    }
}

// A mesh whose box spans 0..10 on each axis, with levels of errors 0.125 and 0.5.
Mesh boxedMesh()
{
    Mesh mesh;
    mesh.bounds.min = Vector4(0, 0, 0);
    mesh.bounds.max = Vector4(10, 10, 10);
    mesh.bounds.computeCenter();
    mesh.levels = {{{0, 1, 2}, 0.125f}, {{}, 0.5f}};
    return mesh;
}

TEST(DetailChoice, ALevelIsUsedFromWhereItsErrorCoversOnePixel)
{
    const Mesh mesh = boxedMesh();
    const float first = 0.125f * pixelsPerUnit;  // 171 units
    const float second = 0.5f * pixelsPerUnit;
    EXPECT_FLOAT_EQ(levelDistance(mesh, 0), first);
    const struct {
        Vector4 eye;
        int level;
    } cases[] = {
        {Vector4(5, 5, 5), -1},                     // inside the box
        {Vector4(10 + first - 0.5f, 5, 5), -1},     // the nearest face just too near
        {Vector4(10 + first + 0.5f, 5, 5), 0},
        {Vector4(5, -first - 0.5f, 5), 0},          // below, measured from the bottom face
        {Vector4(10 + first, 10 + first, 5), 0},    // off a box edge: the distance to the edge
        {Vector4(10 + second - 1.0f, 5, 5), 0},
        {Vector4(10 + second + 1.0f, 5, 5), 1},
        {Vector4(-4000, 5, 5), 1},                  // no coarser level to go to
    };
    for (const auto& c : cases) {
        EXPECT_EQ(detailLevel(mesh, c.eye), c.level) << c.eye.x << ", " << c.eye.y << ", " << c.eye.z;
    }
    Mesh whole = boxedMesh();
    whole.levels.clear();
    EXPECT_EQ(detailLevel(whole, Vector4(-4000, 5, 5)), -1);
}

}  // namespace
