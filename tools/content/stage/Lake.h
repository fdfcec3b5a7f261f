// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "content/Stage.h"

namespace world {

// The lake the game's animated water covers: its surface and the rectangle under the water.
// Depends on: content/Stage (where the game lays the water).
struct Lake {
    double surface;                            // the water's level
    double centreX, centreZ;                   // the middle of the water rectangle
    static constexpr double halfSize = 378.0;  // half the rectangle's side
    static constexpr double shore = 330.0;     // the shore line lies inside the water rectangle
};

// The lake of `stage`: the game lays its water grid with the corner at the stage's
// `lakePlace`, and the grid's middle lies 187 m further along x and z.
constexpr Lake lakeOf(const Stage& stage)
{
    constexpr double cornerToMiddle = 187.0;
    return {stage.lakePlace[1], stage.lakePlace[0] + cornerToMiddle, stage.lakePlace[2] + cornerToMiddle};
}

} // namespace world
