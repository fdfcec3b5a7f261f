// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include "platform/canvas.h"

namespace {

// The picture fills the window's height or width, keeps its shape and sits in the middle.
TEST(Placement, ScalesThePictureToFitWithItsShapeKept)
{
    const struct {
        int windowWidth, windowHeight;
        int x, y, width, height;
    } cases[] = {
        {1024, 768, 0, 0, 1024, 768},     // the same size: shown pixel for pixel
        {1920, 1080, 240, 0, 1440, 1080}, // wide: bars at the sides
        {2560, 1440, 320, 0, 1920, 1440},
        {1280, 1024, 0, 32, 1280, 960},   // 5:4: bars above and below
        {800, 600, 0, 0, 800, 600},       // smaller: scaled down
        {1025, 768, 0, 0, 1024, 768},     // an odd pixel left over stays on the right
        {1024, 0, 0, 0, 0, 0},            // no window area: nothing is shown
        {0, 768, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const platform::Placement placed = platform::placePicture(1024, 768, c.windowWidth, c.windowHeight);
        EXPECT_EQ(placed.x, c.x) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(placed.y, c.y) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(placed.width, c.width) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(placed.height, c.height) << c.windowWidth << "x" << c.windowHeight;
    }
}

} // namespace
