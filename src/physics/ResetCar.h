// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "math/Vector4.h"
#include "physics/DriveState.h"
#include "physics/PhysicsWorld.h"
#include "math/Orientation.h"

// Puts the car at rest at `position` with `orientation` and clears steering and motor torque;
// the brake torque stays as last applied. A light upward push acts in the next step.
void resetCar(DriveState& drive, PhysicsWorld& physics, const Vector4& position, const Orientation& orientation);
