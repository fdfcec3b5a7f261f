// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>
#include <string>
#include "media/Image.h"

// One face of the sky cube, named as its file is.
struct SkyFace {
    std::string name;
    Image picture;
};

// The six faces in the game's order (back, down, front, left, right, up), painted from one
// sky around the viewer so that no seam shows: a clear evening sky with a few clouds, far
// hills on the horizon, and the sun low in the -x direction.
std::vector<SkyFace> makeSky(int size);
