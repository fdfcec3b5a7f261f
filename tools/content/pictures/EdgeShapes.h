// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Antialiasing helpers for shapes described by distances.

// Coverage of a pixel `pixelSize` wide whose centre lies `inside` units within a shape's
// edge (negative: outside).
float edgeCoverage(float inside, float pixelSize = 1.0f);

// Distance from point (x, y) to the segment from (ax, ay) to (bx, by).
float segmentDistance(float x, float y, float ax, float ay, float bx, float by);

// Distance from (x, y) into a rectangle with rounded corners (positive inside).
float roundedBoxInside(float x, float y, float left, float top, float right, float bottom, float radius);
