// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Depends on content (the car model, textures), race (the recorded car) and render/CarDrawing.
#include "content/CarModel.h"
#include "content/TextureTable.h"
#include "race/GhostRun.h"

// Draws the car as a recorded sample left it, translucent and tinted: only its nearest surfaces
// are blended over the scene, so it reads as one pale car and not a tangle of inner faces.
// Writes depth; it changes nothing of the race.
void drawGhostCar(const TextureTable& textures, const CarModel& car, const GhostSample& sample);
