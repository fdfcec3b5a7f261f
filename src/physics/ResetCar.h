#pragma once
#include "math/Vector4.h"
#include "physics/PhysicsWorld.h"
#include "race/CheckpointList.h"

// Puts the car at rest at `position` with `orientation` and clears steering and motor torque;
// the brake torque stays as last applied. A light upward push acts in the next step.
void resetCar(PhysicsWorld& physics, const Vector4& position, const Orientation& orientation);
