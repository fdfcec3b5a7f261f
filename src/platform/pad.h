// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

// Gamepads through the window system's game controller interface. Controllers plugged in or
// out while the game runs are opened or closed as their events arrive. Buttons and triggers
// are read when sampled, so a controller pulled out leaves nothing held; the left stick steers.
// Depends on: nothing else of the platform.
namespace platform {

// A controller's buttons by their place on the pad; the triggers count as buttons, held past a
// quarter of their travel.
enum class PadButton {
    None,
    A, B, X, Y,
    Back, Start,
    LeftShoulder, RightShoulder,
    LeftTrigger, RightTrigger,
    DPadUp, DPadDown, DPadLeft, DPadRight,
    LeftStick, RightStick, // the sticks pressed in
    Count
};

// The button's stable name, as kept in the settings file and shown on screen ("A",
// "Right Trigger", "D-Pad Up"); "None" for PadButton::None.
const char* padButtonName(PadButton button);

// The button of that name (exactly as padButtonName writes it), or PadButton::None.
PadButton padButtonFromName(std::string_view name);

// Starts the game controller subsystem; controllers already plugged in then arrive as events.
// Where it cannot start, no controller ever arrives and the keyboard alone drives.
void startPads();

// Called by the event pump for a controller plugged in (its device index) or out (its id).
void padAdded(int deviceIndex);
void padRemoved(int instanceId);

// The button a window-system controller button code stands for, or PadButton::None; and back
// (-1 for None and the triggers, which are axes there).
PadButton padButtonForCode(int code);
int padButtonCode(PadButton button);

// Called by the event pump for a controller's axis motion: the trigger that this motion took
// past a quarter of its travel, or PadButton::None (a stick, a trigger moving within its
// half, or one released).
PadButton padTriggerCrossed(int instanceId, int axis, int value);

// True when the button is held on any open controller; false for None.
bool padButtonHeld(PadButton button);

// The steering of the open controllers' left sticks together: the one farthest from the
// centre, -1 full right .. 1 full left, 0 inside the dead zone or without a controller.
float padSteer();

// How many controllers are open.
int openPadCount();

// A stick axis value (-32768..32767) with the dead zone applied: 0 within 15 % of the centre,
// then rising linearly to -1 or 1 at the ends.
float stickValue(int raw);

} // namespace platform
