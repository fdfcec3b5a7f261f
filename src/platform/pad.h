// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/keys.h"

// Gamepads through SDL's game controller interface. Controllers plugged in or out while the
// game runs are opened or closed as their events arrive. The left stick steers, the right
// trigger drives, the left trigger reverses and A brakes, all read when sampled, so a
// controller pulled out leaves nothing held; Y, Back and Start act as taps of R, Return and P.
// Depends on: platform/keys (the keys the buttons stand for).
namespace platform {

struct PadControls {
    float steer = 0.0f;   // -1 full right .. 1 full left; 0 inside the stick's dead zone
    bool drive = false;   // right trigger pressed past a quarter of its travel
    bool reverse = false; // left trigger likewise
    bool brake = false;   // A held
};

// Starts the game controller subsystem; controllers already plugged in then arrive as events.
// Where it cannot start, no controller ever arrives and the keyboard alone drives.
void startPads();

// Called by the event pump for a controller plugged in (its device index) or out (its id).
void padAdded(int deviceIndex);
void padRemoved(int instanceId);

// The key a controller button (SDL_GameControllerButton) stands for, or Key::None.
Key padButtonKey(int button);

// The open controllers' controls now, together: the stick farthest from the centre steers,
// any trigger or A held counts. All released when no controller is open.
PadControls padControls();

// How many controllers are open.
int openPadCount();

// A stick axis value (-32768..32767) with the dead zone applied: 0 within 15 % of the centre,
// then rising linearly to -1 or 1 at the ends.
float stickValue(int raw);

} // namespace platform
