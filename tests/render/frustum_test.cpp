// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <cmath>
#include "RenderFixture.h"
#include "render/LensFlare.h"

namespace {

// gluPerspective(45, 4:3, 1, 5000) in column-major order.
void perspective(float proj[16])
{
    const float f = 1.0f / std::tan(22.5f * 3.14159265f / 180.0f);
    for (int i = 0; i < 16; ++i) proj[i] = 0.0f;
    proj[0] = f / (4.0f / 3.0f);
    proj[5] = f;
    proj[10] = (5000.0f + 1.0f) / (1.0f - 5000.0f);
    proj[11] = -1.0f;
    proj[14] = 2.0f * 5000.0f * 1.0f / (1.0f - 5000.0f);
}

// A camera at (0, 0, 10) looking down -z: the view moves the world by -10 in z.
LensFlare frustumOfCameraAtTen()
{
    float proj[16];
    perspective(proj);
    float modl[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, -10, 1};
    LensFlare flare;
    flare.setFrustum(proj, modl);
    return flare;
}

float distance(const float plane[4], float x, float y, float z) { return plane[0] * x + plane[1] * y + plane[2] * z + plane[3]; }

TEST(FrustumTest, PlanesOfAKnownCamera)
{
    const LensFlare flare = frustumOfCameraAtTen();
    enum { right, left, bottom, top, far, near };
    const float halfWidth = std::tan(22.5f * 3.14159265f / 180.0f) * 4.0f / 3.0f;
    // The near plane lies at z = 9, the far plane at z = -4990, both facing inwards.
    EXPECT_NEAR(distance(flare.frustum[near], 0, 0, 9), 0.0f, 1e-3f);
    EXPECT_NEAR(distance(flare.frustum[near], 0, 0, 0), 9.0f, 1e-3f);
    EXPECT_NEAR(distance(flare.frustum[far], 0, 0, -4990), 0.0f, 0.5f);
    // A point 100 in front of the eye on the right edge of the view lies on the right plane.
    EXPECT_NEAR(distance(flare.frustum[right], 100 * halfWidth, 0, -90), 0.0f, 1e-2f);
    EXPECT_GT(distance(flare.frustum[right], 0, 0, -90), 0.0f);
    EXPECT_NEAR(distance(flare.frustum[left], -100 * halfWidth, 0, -90), 0.0f, 1e-2f);
    EXPECT_NEAR(distance(flare.frustum[top], 0, 100 * halfWidth * 0.75f, -90), 0.0f, 1e-2f);
    EXPECT_NEAR(distance(flare.frustum[bottom], 0, -100 * halfWidth * 0.75f, -90), 0.0f, 1e-2f);
    for (const float* plane : flare.frustum) {
        EXPECT_NEAR(std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]), 1.0f, 1e-5f);
    }
}

TEST(FrustumTest, SphereCases)
{
    const LensFlare flare = frustumOfCameraAtTen();
    const struct {
        Vector4 center;
        float radius;
        bool inside;
    } cases[] = {
        {{0, 0, 0}, 1.0f, true},           // ahead of the eye
        {{0, 0, 9}, 0.0f, false},          // on the near plane with radius 0
        {{0, 0, 9.5f}, 1.0f, true},        // beyond the near plane by less than its radius
        {{0, 0, 11}, 2.0f, false},         // exactly its radius outside
        {{0, 0, 11}, 2.001f, true},
        {{0, 0, 50}, 10.0f, false},        // behind the camera
        {{500, 0, -90}, 10.0f, false},     // far to the right
        {{0, 0, -6000}, 100.0f, false},    // beyond the far plane
    };
    for (const auto& c : cases) {
        EXPECT_EQ(flare.sphereInFrustum(c.center, c.radius), c.inside)
            << c.center.x << ", " << c.center.y << ", " << c.center.z << " radius " << c.radius;
    }
}

TEST(FrustumTest, ClearedPlanesPassEverySphereWithASize)
{
    const LensFlare flare;
    EXPECT_TRUE(flare.sphereInFrustum(Vector4(1e6f, 0, 0), 0.001f));
    EXPECT_FALSE(flare.sphereInFrustum(Vector4(0, 0, 0), 0.0f));
}

TEST_F(RenderTest, UpdateFrustumReadsTheCurrentMatrices)
{
    glLoadIdentity();
    gluLookAt(0, 0, 10, 0, 0, 0, 0, 1, 0);
    LensFlare fromGl;
    fromGl.updateFrustum();
    const LensFlare expected = frustumOfCameraAtTen();
    for (int p = 0; p < 6; ++p) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(fromGl.frustum[p][c], expected.frustum[p][c], 1e-3f) << "plane " << p;
        }
    }
}

}  // namespace
