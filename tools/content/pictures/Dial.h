// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "pictures/Image.h"

// The speedometer dial: a round dark face cut by the screen's corner, a scale from 0 to
// 300 km/h along the needle's sweep with a red zone from 250, on a transparent ground.
Image makeDial();
