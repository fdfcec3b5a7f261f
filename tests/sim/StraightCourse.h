// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "race/CheckpointList.h"

// Checkpoints every 150 units along -x from the car's start at the origin, each facing -x.
inline CheckpointList straightCourse(int count)
{
    CheckpointList course;
    for (int i = 0; i < count; ++i) {
        const Vector4 at(-150.0f * i, 2.0f, 0.0f);
        course.positions.push_back(at);
        course.column0.push_back(Vector4(0, 0, 1));
        course.column1.push_back(Vector4(0, 1, 0));
        course.column2.push_back(Vector4(-1, 0, 0));
        BoundingBox box;
        box.min = Vector4(at.x - 20.0f, at.y - 20.0f, at.z - 20.0f);
        box.max = Vector4(at.x + 20.0f, at.y + 20.0f, at.z + 20.0f);
        course.boxes.push_back(box);
    }
    course.count = count;
    course.passed.assign(count, false);
    return course;
}
