// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>
#include "math/BoundingBox.h"
#include "math/Orientation.h"
#include "math/Vector4.h"

// The course: checkpoints that count only in file order. Each is a 40-unit cube around its
// point, which is also where a stranded car is put back, with the car's orientation there.
// Once passed a checkpoint stays passed; index 1 starts the race clock, the last one ends it.
class CheckpointList {
public:
    static constexpr const char* defaultPath = "../bin/checkpoints.rdx";
    static constexpr float halfSize = 20.0f;

    // Reads the checkpoint file: a count line, then one line of twelve comma-separated numbers
    // per checkpoint (position, then the three orientation columns). On any fault returns false
    // with a one-line error naming the file and leaves the list as it was.
    bool load(std::string& error, const std::string& path = defaultPath);

    // Passes the first unpassed checkpoint if `point` lies in its box (faces included) and
    // returns its index; -1 when none was passed.
    int test(const Vector4& point);
    // Every checkpoint unpassed again, for a new race.
    void clearPassed();

    Vector4 positionAt(int index) const;

    // The checkpoint where the course bends most between its neighbours (1 on a course of
    // fewer than three); fixed views of the course look at it.
    int sharpestTurn() const;
    Orientation orientationAt(int index) const;

    std::vector<BoundingBox> boxes;
    std::vector<Vector4> positions;
    std::vector<Vector4> column0;
    std::vector<Vector4> column1;
    std::vector<Vector4> column2;
    std::vector<bool> passed;
    int count = 0;
    int lastPassed = 0;
};
