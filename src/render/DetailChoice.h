// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Depends on: content/Mesh (its levels and bounds), math. No GL.
#include "content/Mesh.h"
#include "math/Vector4.h"

// The metric: a level's error is the farthest its surface strays from the full mesh, in world
// units. Seen from the eye, that error covers at most `error * pixelsPerUnit / distance` pixels
// of the 1024 x 768 picture, with `distance` from the eye to the nearest point of the mesh's
// box: the game's projection (45 degrees high, 4:3) makes a unit at distance 1 up to 384 /
// tan(22.5 degrees) pixels at the picture's middle, and up to 1 + tan^2 of the corner's angle
// off the axis (1.477) times that in the corners, where a move towards the eye shows too.
constexpr float pixelsPerUnit = 927.06f * 1.4766f;

// The most pixels a level's error may cover where it is drawn.
constexpr float allowedPixels = 1.0f;

// Distance from `eye` to the nearest point of `box` (0 inside it).
float distanceToBox(const BoundingBox& box, const Vector4& eye);

// The level to draw `mesh` with from `eye`: the coarsest whose error covers at most
// `allowedPixels`, or -1 for the full mesh when none does. Needs the mesh's bounds computed.
int detailLevel(const Mesh& mesh, const Vector4& eye);

// The nearest distance at which `level` of `mesh` may be drawn.
float levelDistance(const Mesh& mesh, int level);
