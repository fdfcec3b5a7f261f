#pragma once

// Draws one frame of the race as the last step left it (view, world, effects, car, overlays); no swap.
void renderScene();

class Game;
// The car at the poses of the last step, blended when transparency is on and fully
// transparent in the driver's-seat view.
void drawVehicle(const Game& g);
// The best run's ghost where it was at this race time, once the clock runs and while G shows it.
void drawGhost(const Game& g);
