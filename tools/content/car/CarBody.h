// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>

#include "mesh/MeshPart.h"

namespace world {

// A car part's finish: its colour comes from its picture, `shine` sets its highlights.
Material carFinish(double shine);

// Gives the part's vertices from `fromVertex` on their place in the body picture: each one
// as seen from the side its normal faces.
void paintFromBody(MeshPart& part, std::size_t fromVertex);

// Gives them the plain dark of the underside instead, whichever way they face.
void paintUnderside(MeshPart& part, std::size_t fromVertex);

// The painted body: a shell drawn through cross-sections from tail to nose, with flared
// arches cut out over the wheels and a bonnet sloping to the nose, and the roof.
MeshPart carBody();

} // namespace world
