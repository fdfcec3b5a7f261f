// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Depends on sim/Simulation (the step's input) and race/GhostRun (the recorded form); no GL.
#include "race/GhostRun.h"
#include "sim/Simulation.h"

// What a step read, as a run keeps it, and back: the two round-trip exactly.
RecordedStep recordedStep(const StepInput& input);
StepInput stepInputOf(const RecordedStep& step);
