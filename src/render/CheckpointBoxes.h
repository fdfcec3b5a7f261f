// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "race/CheckpointList.h"

// Outlines every checkpoint box: green once passed, red ahead. Leaves the current colour white.
void drawCheckpointBoxes(const CheckpointList& course);
