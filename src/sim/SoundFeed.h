// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Depends on sim/Simulation, race/PaceNotes and sound/CarSounds; reads, never changes.
#include "race/PaceNotes.h"
#include "sim/Simulation.h"
#include "sound/CarSounds.h"

// A bend that starts this close (course units) after the one before ends is called with it:
// "left three into right five".
inline constexpr float intoGap = 80.0f;

// What the car did in the simulation's last step as its sounds need it, with the pace note the
// sign shows for it (from `notes`) and the driver's `throttle` (0 to 1).
CarSounds carSoundsOf(const Simulation& sim, const PaceNotes& notes, float throttle);
