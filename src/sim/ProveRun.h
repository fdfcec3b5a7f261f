// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Depends on sim/Simulation and race/GhostRun; no GL.
#include <string>
#include "race/GhostRun.h"
#include "sim/Simulation.h"

// Why a run without inputs is not proven.
inline constexpr const char* noInputs = "the run holds no inputs (a ghost of the first format): it cannot be proven";

// Races `run`'s recorded steps again on `sim` from a new race and compares what the race gives
// with what the run holds: each checkpoint's time to the millisecond, the finishing time, and
// the car's pose at every sample. Returns empty when all are equal, else one line naming the
// first checkpoint that differs (and what differs there).
std::string proveRun(Simulation& sim, const GhostRun& run);
