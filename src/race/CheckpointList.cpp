// SPDX-License-Identifier: GPL-3.0-or-later
#include "race/CheckpointList.h"
#include "platform/places.h"
#include <cmath>
#include <limits>
#include "content/TextScanner.h"
#include "race/TextFile.h"

namespace {

// The count read from the file is checked against this before any checkpoint line is read.
constexpr int minimumCount = 2;

float readCoordinate(TextScanner& in)
{
    const double value = in.readReal();
    // Written as a negated <= so that NaN fails too, since every comparison with NaN is false. A
    // value such as 1e39, beyond float range, also fails instead of becoming infinity.
    if (!(std::abs(value) <= std::numeric_limits<float>::max())) in.fail("expected a finite number");
    return static_cast<float>(value);
}

// Three comma-separated numbers; a comma follows unless it is the last group of the line.
Vector4 readTriple(TextScanner& in, bool last)
{
    Vector4 v;
    v.x = readCoordinate(in);
    in.expectComma();
    v.y = readCoordinate(in);
    in.expectComma();
    v.z = readCoordinate(in);
    // The last group has no trailing comma, so a line holds twelve numbers and eleven commas.
    if (!last) in.expectComma();
    return v;
}

BoundingBox cubeAround(const Vector4& p, float half)
{
    // With half 20, the point (0,0,0) gives the box (-20,-20,-20) to (20,20,20), a 40-unit cube.
    BoundingBox box;
    box.min = Vector4(p.x - half, p.y - half, p.z - half);
    box.max = Vector4(p.x + half, p.y + half, p.z + half);
    return box;
}

CheckpointList parseCheckpoints(TextScanner& in)
{
    // Everything is built in a local list. A ScanError thrown partway leaves the caller's list
    // untouched.
    CheckpointList list;
    const int count = in.readInt();
    if (count < minimumCount) {
        in.fail("the race needs at least 2 checkpoints, the count is " + std::to_string(count));
    }
    for (int i = 0; i < count; ++i) {
        list.positions.push_back(readTriple(in, false));
        list.column0.push_back(readTriple(in, false));
        list.column1.push_back(readTriple(in, false));
        list.column2.push_back(readTriple(in, true));
        list.boxes.push_back(cubeAround(list.positions.back(), CheckpointList::halfSize));
    }
    // Any trailing text fails the whole load, not just the extra part.
    if (!in.atEnd()) in.fail("text after the last of the " + std::to_string(count) + " checkpoints");
    list.count = count;
    list.passed.assign(count, false);
    return list;
}

} // namespace

bool CheckpointList::load(std::string& error, const std::string& path)
{
    std::string text;
    if (!readTextFile(platform::readPath(path), text, error)) return false;
    try {
        TextScanner in(text);
        *this = parseCheckpoints(in);
        return true;
    } catch (const TextScanner::ScanError& fault) {
        error = path + ": " + fault.what();
        return false;
    }
}

int CheckpointList::test(const Vector4& point)
{
    // A box holds a coordinate that is not a number; a car whose pose broke down must not
    // pass every checkpoint with it and finish.
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z)) {
        return -1;
    }
    // Only the first unpassed checkpoint is tested. A point inside a later box passes nothing,
    // which keeps file order, and a call passes at most one checkpoint.
    for (int i = 0; i < count; ++i) {
        if (!passed[i]) {
            if (!boxes[i].contains(point)) return -1;
            passed[i] = true;
            lastPassed = i;
            return i;
        }
    }
    return -1;
}

void CheckpointList::clearPassed()
{
    passed.assign(count, false);
    lastPassed = 0;
}

int CheckpointList::sharpestTurn() const
{
    // smallestCos starts above any cosine, so on a course of three or more the first inner
    // checkpoint is always taken. Ties keep the earlier one.
    int sharpest = 1;
    float smallestCos = 2.0f;
    for (int i = 1; i + 1 < count; ++i) {
        Vector4 in = positions[i] - positions[i - 1];
        Vector4 out = positions[i + 1] - positions[i];
        in.normalize();
        out.normalize();
        // This is the cosine of the bend at checkpoint i: 1 going straight on, 0 at a right angle,
        // -1 at a full reversal. The smallest cosine is the sharpest bend.
        const float cosine = in.x * out.x + in.y * out.y + in.z * out.z;
        if (cosine < smallestCos) {
            smallestCos = cosine;
            sharpest = i;
        }
    }
    return sharpest;
}

Vector4 CheckpointList::positionAt(int index) const
{
    return positions[index];
}

Orientation CheckpointList::orientationAt(int index) const
{
    // Each stored triple is one matrix column: column c's x, y and z fill rows 0, 1 and 2.
    const Vector4* columns[3] = {&column0[index], &column1[index], &column2[index]};
    Orientation o{};
    for (int c = 0; c < 3; ++c) {
        o.m[0][c] = columns[c]->x;
        o.m[1][c] = columns[c]->y;
        o.m[2][c] = columns[c]->z;
    }
    return o;
}
