// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>

#include "pictures/Image.h"
#include "mesh/Vec3.h"

namespace world {

// The sides from which the body picture shows the car; each fills a band of the picture.
// The underside, wheel wells included, is plain dark.
enum class BodyView { Right, Left, Top, Under, Front, Rear };

// The side a face with outward `normal` is seen from: that of the normal's largest component.
BodyView bodyViewFacing(const Vec3& normal);

// Texture coordinate of the model point `p` in the band of `view`. Each band shows the
// car from its side as an upright picture, so lettering reads the right way round.
std::array<double, 2> bodyUv(BodyView view, const Vec3& p);

// The body's paint in all its views: white with a blue band and a red stripe, the start
// number on the doors, roof and rear, grille, door lines and the team name. Light and
// shade are painted in, since the game lights the car almost evenly.
void paintCarBody(Image& im);

// Dark glass in black frames: the top half for side windows (rear at u 0, with the centre
// pillar), the bottom half for windscreen and rear window (with a sun strip at the top).
void paintCarGlass(Image& im);

// Tyre tread on the left half; on the right half a white five-spoke rim inside the circle of
// radius 0.68 and the dark sidewall out to the edge.
void paintCarWheel(Image& im);

} // namespace world
