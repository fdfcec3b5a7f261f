// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

// The keys of the keyboard a player may press or bind, independent of the window system's codes.
namespace platform {

enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Up, Down, Left, Right,
    Space,
    Return, // Return or the keypad's Enter
    Escape, Tab, Backspace,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    Plus,  // the main keyboard's plus/equals key
    Minus, // the main keyboard's minus key
    Comma, Period, Slash, Semicolon, Apostrophe, LeftBracket, RightBracket, Backslash, Grave,
    Insert, Delete, Home, End, PageUp, PageDown,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPlus, KeypadMinus, KeypadMultiply, KeypadDivide, KeypadPeriod,
    Count
};

// The key's stable name, as kept in the settings file and shown on screen ("W", "Space",
// "Left Shift", "F5"); "None" for Key::None.
const char* keyName(Key key);

// The key of that name (exactly as keyName writes it), or Key::None for any other text.
Key keyFromName(std::string_view name);

// Called by the event pump for every key-down and key-up it sees.
void noteKeyDown(Key key);
void noteKeyUp(Key key);

// True when the key is down now or was pressed since the previous query of that key,
// so a key tapped between two frames still acts once.
bool keyState(Key key);

// Forgets every held and latched key (a new window starts with none).
void clearKeyStates();

} // namespace platform
