// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include "content/Welding.h"

namespace {

// Compares the hashed weld with the literal weld on 3000 random corners and expects identical
// results.
TEST(Welding, HashingGivesTheVerticesAndOrderOfTheNewestFirstSearch)
{
    std::mt19937 random(7);
    const double values[] = {0.0, -0.0, 1.0, 0.5, 1e-300, std::nan(""), 3.25};
    std::vector<CornerVertex> corners(3000);
    for (CornerVertex& corner : corners) {
        // Two thirds of the values are 0.0 or -0.0, so duplicates are common; the rest add NaN, a
        // denormal-range value and others.
        for (double& value : corner) value = values[random() % 3 == 0 ? random() % 7 : random() % 2];
    }
    const WeldedMesh hashed = weldCorners(corners);
    const WeldedMesh literal = weldLiterally(corners);
    EXPECT_EQ(hashed.cornerToVertex, literal.cornerToVertex);
    ASSERT_EQ(hashed.vertices.size(), literal.vertices.size());
    // memcmp compares bytes, so -0.0 against 0.0 and NaN bit patterns must match too, which ==
    // would not check.
    EXPECT_EQ(std::memcmp(hashed.vertices.data(), literal.vertices.data(),
                          hashed.vertices.size() * sizeof(CornerVertex)),
              0);
    // Checks that some corners were actually merged.
    EXPECT_LT(hashed.vertices.size(), corners.size());
}

}  // namespace
