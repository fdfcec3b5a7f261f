// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/physics/Wheel.h"

namespace physics {

// The grip a tire function gives at `slip` (sign ignored), relative to its extremum:
// 1 up to the extremum slip, falling linearly to the asymptote's share and staying there.
float relativeGrip(const TireFunction& tire, float slip);

}  // namespace physics
