// SPDX-License-Identifier: GPL-3.0-or-later
#include <string_view>
#include <utility>
#include "platform/keys.h"
#include "platform/pairs.h"

namespace platform {

namespace {

// Every key with its name, in the enumeration's order (checked below).
constexpr std::pair<Key, const char*> names[] = {
    {Key::None, "None"},
    {Key::A, "A"}, {Key::B, "B"}, {Key::C, "C"}, {Key::D, "D"}, {Key::E, "E"}, {Key::F, "F"},
    {Key::G, "G"}, {Key::H, "H"}, {Key::I, "I"}, {Key::J, "J"}, {Key::K, "K"}, {Key::L, "L"},
    {Key::M, "M"}, {Key::N, "N"}, {Key::O, "O"}, {Key::P, "P"}, {Key::Q, "Q"}, {Key::R, "R"},
    {Key::S, "S"}, {Key::T, "T"}, {Key::U, "U"}, {Key::V, "V"}, {Key::W, "W"}, {Key::X, "X"},
    {Key::Y, "Y"}, {Key::Z, "Z"},
    {Key::Digit0, "0"}, {Key::Digit1, "1"}, {Key::Digit2, "2"}, {Key::Digit3, "3"}, {Key::Digit4, "4"},
    {Key::Digit5, "5"}, {Key::Digit6, "6"}, {Key::Digit7, "7"}, {Key::Digit8, "8"}, {Key::Digit9, "9"},
    {Key::F1, "F1"}, {Key::F2, "F2"}, {Key::F3, "F3"}, {Key::F4, "F4"}, {Key::F5, "F5"}, {Key::F6, "F6"},
    {Key::F7, "F7"}, {Key::F8, "F8"}, {Key::F9, "F9"}, {Key::F10, "F10"}, {Key::F11, "F11"}, {Key::F12, "F12"},
    {Key::Up, "Up"}, {Key::Down, "Down"}, {Key::Left, "Left"}, {Key::Right, "Right"},
    {Key::Space, "Space"}, {Key::Return, "Return"}, {Key::Escape, "Escape"}, {Key::Tab, "Tab"},
    {Key::Backspace, "Backspace"},
    {Key::LeftShift, "Left Shift"}, {Key::RightShift, "Right Shift"}, {Key::LeftCtrl, "Left Ctrl"},
    {Key::RightCtrl, "Right Ctrl"}, {Key::LeftAlt, "Left Alt"}, {Key::RightAlt, "Right Alt"},
    {Key::Plus, "Plus"}, {Key::Minus, "Minus"}, {Key::Comma, "Comma"}, {Key::Period, "Period"},
    {Key::Slash, "Slash"}, {Key::Semicolon, "Semicolon"}, {Key::Apostrophe, "Apostrophe"},
    {Key::LeftBracket, "Left Bracket"}, {Key::RightBracket, "Right Bracket"}, {Key::Backslash, "Backslash"},
    {Key::Grave, "Grave"},
    {Key::Insert, "Insert"}, {Key::Delete, "Delete"}, {Key::Home, "Home"}, {Key::End, "End"},
    {Key::PageUp, "Page Up"}, {Key::PageDown, "Page Down"},
    {Key::Keypad0, "Keypad 0"}, {Key::Keypad1, "Keypad 1"}, {Key::Keypad2, "Keypad 2"},
    {Key::Keypad3, "Keypad 3"}, {Key::Keypad4, "Keypad 4"}, {Key::Keypad5, "Keypad 5"},
    {Key::Keypad6, "Keypad 6"}, {Key::Keypad7, "Keypad 7"}, {Key::Keypad8, "Keypad 8"},
    {Key::Keypad9, "Keypad 9"},
    {Key::KeypadPlus, "Keypad Plus"}, {Key::KeypadMinus, "Keypad Minus"},
    {Key::KeypadMultiply, "Keypad Multiply"}, {Key::KeypadDivide, "Keypad Divide"},
    {Key::KeypadPeriod, "Keypad Period"},
};

// The table is checked while compiling. A key added to the enumeration without a name here, in the
// same position, stops the build with this message.
static_assert(inEnumerationOrder(names, Key::Count), "every key needs its name, in order");

} // namespace

// Looks the key up by the table's first element. The fallback "None" is the same text as
// Key::None's own entry.
const char* keyName(Key key) { return secondOf(names, key, "None"); }

// Names are looked up as written in the table, spaces included, as in "Left Shift". The fallback
// Key::None is also the key named "None".
Key keyFromName(std::string_view name) { return firstOf(names, name, Key::None); }

} // namespace platform
