// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyBoard.h"
#include "platform/events.h"

using platform::Key;

void KeyBoard::hold(const DrivingKeys& keys)
{
    set(Key::W, keys.forward);
    set(Key::Space, keys.brake);
    set(Key::A, keys.left);
    set(Key::D, keys.right);
    // R is pressed and released in the same call and not kept in down_, so every call with reset
    // set taps it again.
    if (keys.reset) {
        platform::injectKey(Key::R, true);
        platform::injectKey(Key::R, false);
    }
}

// Going through set, only keys still down get an up event.
void KeyBoard::releaseAll() { hold(DrivingKeys{}); }

void KeyBoard::set(Key key, bool down)
{
    bool& held = down_[static_cast<int>(key)];
    // Only changes are sent, so holding the same keys on every call injects nothing.
    if (held != down) {
        platform::injectKey(key, down);
        held = down;
    }
}
