// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/CheckpointBoxes.h"
#include "render/BoxOutline.h"

void drawCheckpointBoxes(const CheckpointList& course)
{
    // Each box picks its colour from `passed`, indexed like `boxes` over `count` entries.
    const float passedColor[3] = {0.4f, 1.0f, 0.4f};
    const float aheadColor[3] = {1.0f, 0.4f, 0.4f};
    for (int i = 0; i < course.count; ++i) {
        drawBoxOutline(course.boxes[i], course.passed[i] ? passedColor : aheadColor);
    }
}
