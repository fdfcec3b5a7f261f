// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "math/BoundingBox.h"

struct Model;

// Draws the twelve edges of `box` as lines in `color` (red, green, blue), then sets the
// colour back to white. Lighting, texture and depth state are left as they are.
void drawBoxOutline(const BoundingBox& box, const float color[3]);

// Outlines the bounds of every mesh of `world` in model order, in light blue.
void drawMeshBounds(const Model& world);
