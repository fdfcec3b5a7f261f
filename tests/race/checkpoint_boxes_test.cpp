// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include "render/CheckpointBoxes.h"
#include "GlFrame.h"

namespace {

TEST(CheckpointBoxes, PassedBoxesAreGreenTheOthersRedAndTheColourEndsWhite)
{
    useGl();
    CheckpointList list;
    for (const float x : {-40.0f, 40.0f}) {
        BoundingBox box;
        box.min = Vector4(x - 20, -20, -170);
        box.max = Vector4(x + 20, 20, -130);
        list.boxes.push_back(box);
    }
    // count and passed are set by hand to match the two boxes, since no file is loaded here.
    list.count = 2;
    list.passed = {true, false};

    drawCheckpointBoxes(list);
    const std::vector<std::uint8_t> frame = readBackBuffer();
    const int green = pixelsOf(frame, 0.4f, 1, 0.4f);
    const int red = pixelsOf(frame, 1, 0.4f, 0.4f);
    EXPECT_GT(green, 200);
    EXPECT_GT(red, 200);
    // Every lit pixel is one of the two colours, so nothing else is drawn.
    EXPECT_EQ(litPixels(frame), green + red);

    GLfloat colour[4] = {};
    glGetFloatv(GL_CURRENT_COLOR, colour);
    // The sum is 3 only when the current colour is white again, so drawing leaves no tint behind
    // for later draws.
    EXPECT_EQ(colour[0] + colour[1] + colour[2], 3.0f);
}

} // namespace
