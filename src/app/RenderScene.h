// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Draws one frame of the race as the last step left it (view, world, effects, car, overlays); no swap.
void renderScene();

// The stages of the scene frame in drawing order, as the benchmark times them.
enum class FrameStage { World, Sky, FlagsAndWater, Flare, Car, Overlays };
constexpr int frameStageCount = 6;
// The same frame, calling `afterStage` (when given) as each stage is done.
void renderScene(void (*afterStage)(FrameStage));

class Game;
// The car at the poses of the last step, blended when transparency is on and fully
// transparent in the driver's-seat view.
void drawVehicle(const Game& g);
// The best run's ghost where it was at this race time, once the clock runs and while G shows it.
void drawGhost(const Game& g);
