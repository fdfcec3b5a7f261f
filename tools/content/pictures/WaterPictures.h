// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "pictures/Image.h"

// The lake's surface texture, repeated across the water grid without a seam.
Image makeWater();

// A rising bubble: a bright rim and a glint on black, added over the screen.
Image makeBubble();
