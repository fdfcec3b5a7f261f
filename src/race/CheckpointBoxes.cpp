/*
 * Draws each checkpoint's box outline, green once passed and red while still ahead.
 */
#include "race/CheckpointList.h"
#include "render/BoxOutline.h"

void CheckpointList::drawBoxes() const
{
    const float passedColor[3] = {0.4f, 1.0f, 0.4f};
    const float aheadColor[3] = {1.0f, 0.4f, 0.4f};
    for (int i = 0; i < count; ++i) {
        drawBoxOutline(boxes[i], passed[i] ? passedColor : aheadColor);
    }
}
