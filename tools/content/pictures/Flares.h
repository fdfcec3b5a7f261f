// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "pictures/Image.h"

// The lens-flare parts: light on black, added to the scene and tinted by the game, each
// fading to black before its square's edge.
Image makeBigGlow();
Image makeStreaks();
Image makeHardGlow();
Image makeHalo();
