#pragma once

// The keys the game reacts to, independent of the window system's codes.
namespace platform {

enum class Key {
    None,
    A, B, C, D, G, M, N, P, Q, R, S, V, W, X, Y,
    F1, F2, F3, F4, F5, F6, F7, F8, F9,
    Plus,  // the main keyboard's plus/equals key
    Minus, // the main keyboard's minus key
    Space, Escape, Up, Down,
    Return, // Return or the keypad's Enter
    Count
};

// Called by the event pump for every key-down and key-up it sees.
void noteKeyDown(Key key);
void noteKeyUp(Key key);

// True when the key is down now or was pressed since the previous query of that key,
// so a key tapped between two frames still acts once.
bool keyState(Key key);

// Forgets every held and latched key (a new window starts with none).
void clearKeyStates();

} // namespace platform
