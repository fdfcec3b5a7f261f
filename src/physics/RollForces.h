// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/physics/Body.h"

// The downward pushes on the car's left (+x) and right sides that keep it on its wheels in
// turns. Each side gets its value at the front and at the rear; together they push by 8.
struct RollForces {
    float left;
    float right;
};

// left = -2 - 3 x steer x speed, no weaker than -4 but without an upper bound, so in hard
// right turns the left side is pulled up; right = -4 - left.
RollForces rollForces(float steer, float speed);

// Adds the four forces at the fully extended wheel centres; they act in the next step.
void addRollForces(physics::Body& chassis, float steer, float speed);

// A car tipped over to one side past about 37 degrees is pushed back towards its wheels by a
// couple across it that grows with the tilt, so a wall hit at full throttle seldom rolls it;
// upright, in turns and on crests it adds nothing, nor to a car already over past about 110
// degrees (on its roof it stays, as R is there for that).
void addRightingForces(physics::Body& chassis);
