// SPDX-License-Identifier: GPL-3.0-or-later
#include <string_view>
#include <utility>
#include "platform/pad.h"
#include "platform/pairs.h"

namespace platform {

namespace {

// Every button with its name, in the enumeration's order (checked below).
constexpr std::pair<PadButton, const char*> names[] = {
    {PadButton::None, "None"},
    {PadButton::A, "A"},
    {PadButton::B, "B"},
    {PadButton::X, "X"},
    {PadButton::Y, "Y"},
    {PadButton::Back, "Back"},
    {PadButton::Start, "Start"},
    {PadButton::LeftShoulder, "Left Shoulder"},
    {PadButton::RightShoulder, "Right Shoulder"},
    {PadButton::LeftTrigger, "Left Trigger"},
    {PadButton::RightTrigger, "Right Trigger"},
    {PadButton::DPadUp, "D-Pad Up"},
    {PadButton::DPadDown, "D-Pad Down"},
    {PadButton::DPadLeft, "D-Pad Left"},
    {PadButton::DPadRight, "D-Pad Right"},
    {PadButton::LeftStick, "Left Stick"},
    {PadButton::RightStick, "Right Stick"},
};

// Fails compilation unless row i holds enumerator i and the table has exactly Count rows; with the
// 17 buttons from None to RightStick, Count is 17, so adding a button without a row, or in a
// different place, stops the build.
static_assert(inEnumerationOrder(names, PadButton::Count), "every button needs its name, in order");

} // namespace

// Scans the rows for the first one holding the button; a value with no row, such as Count itself,
// gives "None".
const char* padButtonName(PadButton button) { return secondOf(names, button, "None"); }

// Matches whole names exactly, case included: "Right trigger" or "a" give None, as does "None" by
// its own row.
PadButton padButtonFromName(std::string_view name) { return firstOf(names, name, PadButton::None); }

} // namespace platform
