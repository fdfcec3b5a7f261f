// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct App;

// Samples the keyboard, the gamepad and the mouse for this frame: the driving keys go to the
// race's step input, or fly the free camera while it is on. Each key is queried exactly once
// a frame: the query consumes a latched tap.
void sampleInput(App& app);
