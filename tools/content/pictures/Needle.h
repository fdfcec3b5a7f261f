// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "pictures/Image.h"

// The speedometer needle as the game turns it about its pivot: pointing straight up from a
// round cap at the pivot, on a transparent ground.
Image makeNeedle();
