// SPDX-License-Identifier: GPL-3.0-or-later
#include <GL/gl.h>
#include <cmath>
#include "render/LensFlare.h"

void LensFlare::updateFrustum()
{
    float proj[16];
    float modl[16];
    glGetFloatv(GL_PROJECTION_MATRIX, proj);
    glGetFloatv(GL_MODELVIEW_MATRIX, modl);
    setFrustum(proj, modl);
}

void LensFlare::setFrustum(const float proj[16], const float modl[16])
{
    // proj x modl, keeping only the entries a gluPerspective matrix can have non-zero.
    float clip[16];
    for (int k = 0; k < 4; ++k) {
        const float* column = modl + 4 * k;
        clip[4 * k] = column[0] * proj[0];
        clip[4 * k + 1] = column[1] * proj[5];
        clip[4 * k + 2] = column[2] * proj[10] + column[3] * proj[14];
        clip[4 * k + 3] = column[2] * proj[11];
    }
    // Row i of the clip matrix, entry c.
    auto row = [&clip](int i, int c) { return clip[4 * c + i]; };
    // Each plane is row 3 plus or minus one of rows 0 (x), 1 (y), 2 (z).
    const struct {
        int axis;
        float sign;
    } planes[6] = {{0, -1.0f}, {0, 1.0f}, {1, 1.0f}, {1, -1.0f}, {2, -1.0f}, {2, 1.0f}};
    for (int p = 0; p < 6; ++p) {
        for (int c = 0; c < 4; ++c) {
            frustum[p][c] = row(3, c) + planes[p].sign * row(planes[p].axis, c);
        }
        const float length =
            std::sqrt(frustum[p][0] * frustum[p][0] + frustum[p][1] * frustum[p][1] + frustum[p][2] * frustum[p][2]);
        for (float& value : frustum[p]) {
            value /= length;
        }
    }
}

bool LensFlare::sphereInFrustum(const Vector4& center, float radius) const
{
    for (const float* plane : frustum) {
        if (plane[0] * center.x + plane[1] * center.y + plane[2] * center.z + plane[3] <= -radius) {
            return false;
        }
    }
    return true;
}
