// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Depends on race/CheckpointList and math; no GL.
#include <vector>
#include "math/Vector4.h"

class CheckpointList;

// A bend of the course as a pace note calls it.
struct Bend {
    static constexpr int hairpin = 0;  // the grade of a bend that turns back on itself

    bool left = false;  // turns to the driver's left, else to the right
    int grade = 6;      // 1 (tightest) to 6 (gentlest), or `hairpin`
    float start = 0.0f; // course distance of its first corner
    float end = 0.0f;   // course distance of its last corner: past it the next bend is called
};

// The course's bends, read once from the checkpoints' positions and directions: on each leg
// between two checkpoints the road turns by the angle between their directions, at the corner
// where their two lines meet; neighbouring legs turning the same way make one bend, graded by
// how far it turns in all. Distances are measured along the chords between the checkpoints,
// on the ground plane.
class PaceNotes {
public:
    // A bend is called this long before the car reaches it at the speed it carries...
    static constexpr float leadSeconds = 4.0f;
    // ...and never less than this far before.
    static constexpr float leastLead = 120.0f;

    PaceNotes() = default;
    explicit PaceNotes(const CheckpointList& course);

    // How far along the course `point` is, on the leg after the course's last passed checkpoint.
    float distanceAlong(const CheckpointList& course, const Vector4& point) const;
    // The sign to show at course distance `at` for a car at `speed` units a second: the first
    // bend not yet passed, once it is near enough; null while there is none.
    const Bend* nextBend(float at, float speed) const;

    // Every bend in course order.
    const std::vector<Bend>& bends() const { return bends_; }

private:
    std::vector<float> distances_; // course distance of each checkpoint
    std::vector<Bend> bends_;
};
