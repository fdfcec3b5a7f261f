// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include "math/BoundingBox.h"
#include "math/Matrix4.h"
#include "math/Vector4.h"

namespace {

// Compares all four components, w included, within EXPECT_FLOAT_EQ's small tolerance.
void expectVector(const Vector4& v, float x, float y, float z, float w)
{
    EXPECT_FLOAT_EQ(v.x, x);
    EXPECT_FLOAT_EQ(v.y, y);
    EXPECT_FLOAT_EQ(v.z, z);
    EXPECT_FLOAT_EQ(v.w, w);
}

// Sets w after construction, because the three-argument constructor takes no w.
Vector4 withW(float x, float y, float z, float w)
{
    Vector4 v(x, y, z);
    v.w = w;
    return v;
}

TEST(Vector4, ArithmeticCreatesUnitWAndInPlaceKeepsW)
{
    expectVector(Vector4(), 0, 0, 0, 1);
    // Binary results carry w 1 whatever the operands' w (5 and 9), while += below keeps the left
    // side's w of 5.
    expectVector(withW(1, 2, 3, 5) - withW(1, 1, 1, 9), 0, 1, 2, 1);
    expectVector(withW(1, 2, 3, 5).scaled(2), 2, 4, 6, 1);

    Vector4 a = withW(1, 2, 3, 5);
    a += withW(1, 1, 1, 9);
    expectVector(a, 2, 3, 4, 5);
    EXPECT_FLOAT_EQ(Vector4(3, 0, 4).length(), 5.0f);
}

TEST(Vector4, NormalizeLeavesZeroAloneAndKeepsW)
{
    // A zero vector has no direction, so normalize must leave it and its w as they are.
    Vector4 zero = withW(0, 0, 0, 3);
    zero.normalize();
    expectVector(zero, 0, 0, 0, 3);

    Vector4 v = withW(3, 0, 4, 7);
    v.normalize();
    // (3,0,4) has length 5, which gives (0.6, 0, 0.8).
    expectVector(v, 0.6f, 0, 0.8f, 7);
}

TEST(Matrix4, IdentityAndTransformPointUseColumnMajorTranslation)
{
    Matrix4 m = Matrix4::identity();
    for (int i = 0; i < 16; ++i) {
        // i % 5 == 0 picks 0, 5, 10 and 15, the diagonal of the flat 4x4 array.
        EXPECT_EQ(m.m[i], (i % 5 == 0) ? 1.0f : 0.0f) << i;
    }
    m.m[12] = 10;
    m.m[13] = 20;
    m.m[14] = 30;
    m.m[4] = 2; // x' also takes 2 * y: every sum reads the input, not a half-updated vector
    Vector4 p = withW(1, 2, 3, 8);
    m.transformPoint(p);
    // Traced: x' = 1 + 2*2 + 10 = 15, y' = 2 + 20 = 22, z' = 3 + 30 = 33. Had the input w of 8
    // been used, x' would be 85, so the point is taken with w 1.
    expectVector(p, 15, 22, 33, 1);

    Matrix4 projective = Matrix4::identity();
    projective.m[15] = 2; // w' = 2 divides the result
    Vector4 q(4, 6, 8);
    projective.transformPoint(q);
    // Dividing (4,6,8) by w' = 2 gives (2,3,4).
    expectVector(q, 2, 3, 4, 1);
}

TEST(BoundingBox, EmptyStateAndItsCenter)
{
    BoundingBox box;
    expectVector(box.min, 10000, 10000, 10000, 1);
    expectVector(box.max, -10000, -10000, -10000, 1);
    box.extend(nullptr, 0);
    box.computeCenter();
    // With nothing added, the extent is -10000 - 10000 = -20000 and the center is (min+max)/2 = 0.
    EXPECT_FLOAT_EQ(box.largestExtent, -20000.0f);
    expectVector(box.center, 0, 0, 0, 1);
}

TEST(BoundingBox, ExtendReadsSixteenByteStrideAndAccumulates)
{
    BoundingBox box;
    const float single[4] = {5, -3, 2, 99};
    box.extend(single, 1);
    // The fourth float, 99, is skipped: each point takes four floats, and only the first three
    // count.
    expectVector(box.min, 5, -3, 2, 1);
    expectVector(box.max, 5, -3, 2, 1);

    const float more[8] = {-1, 7, 2, 0, 6, 0, -4, 1e9f};
    box.extend(more, 2);
    expectVector(box.min, -1, -3, -4, 1);
    expectVector(box.max, 6, 7, 2, 1);

    BoundingBox far;
    const float beyond[8] = {20000, 0, 0, 0, 15000, 0, 0, 0};
    far.extend(beyond, 2);
    // min starts at 10000, so points that lie only beyond it leave min.x at 10000.
    EXPECT_FLOAT_EQ(far.min.x, 10000.0f);
    EXPECT_FLOAT_EQ(far.max.x, 20000.0f);
}

TEST(BoundingBox, LargestExtentOnEachAxis)
{
    const float extents[3][3] = {{10, 10, 1}, {10, 1, 10}, {1, 10, 10}};
    for (const auto& e : extents) {
        BoundingBox box;
        // Box from the origin to e; the largest extent is 10 whichever two axes hold the tens.
        const float corners[8] = {0, 0, 0, 0, e[0], e[1], e[2], 0};
        box.extend(corners, 2);
        box.computeCenter();
        EXPECT_FLOAT_EQ(box.largestExtent, 10.0f);
        expectVector(box.center, e[0] / 2, e[1] / 2, e[2] / 2, 1);
    }
}

TEST(BoundingBox, ContainsIncludesFacesAndIgnoresNaN)
{
    BoundingBox box;
    const float corners[8] = {0, 0, 0, 0, 1, 2, 3, 0};
    box.extend(corners, 2);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        Vector4 point;
        bool inside;
    } cases[] = {
        {Vector4(0.5f, 1, 1.5f), true},   {Vector4(0, 1, 1), true},      // face
        {Vector4(1, 2, 1), true},         {Vector4(1, 2, 3), true},      // edge, corner
        {Vector4(0, 0, 0), true},         {Vector4(1.001f, 1, 1), false},
        {Vector4(-0.001f, 1, 1), false},  {Vector4(0.5f, 2.001f, 1), false},
        {Vector4(0.5f, 1, -0.001f), false}, {Vector4(nan, nan, nan), true},
    };
    // Faces, edges and corners count as inside, and 0.001 past any face counts as outside. The
    // all-NaN point is expected inside.
    for (const auto& c : cases) {
        EXPECT_EQ(box.contains(c.point), c.inside) << c.point.x << "," << c.point.y << "," << c.point.z;
    }
}

} // namespace
