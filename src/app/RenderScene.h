#pragma once

// Draws one frame of the race (view, world, effects, car, race logic, overlays); no swap.
void renderScene();
