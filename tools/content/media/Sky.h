// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>
#include <string>
#include "media/Image.h"

// The colours of one stage's sky.
struct SkyLook {
    Rgba zenith;            // straight up
    Rgba horizon;           // all round at eye level
    Rgba sunset;            // the glow round the low sun
    Rgba ground;            // below the horizon
    Rgba hills;             // the far hills' haze
    float hillHeight;       // how high the tallest far hills rise (sine of the elevation)
    float cloudLow, cloudHigh; // noise levels where clouds begin and are whole
};

// One face of the sky cube, named as its file is.
struct SkyFace {
    std::string name;
    Image picture;
};

// The six faces in the game's order (back, down, front, left, right, up), painted from one
// sky around the viewer so that no seam shows: a sky of `look`'s colours with clouds, far
// hills on the horizon, and the sun low in the -x direction.
std::vector<SkyFace> makeSky(const SkyLook& look, int size);
