// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include "physics/DrivingKeys.h"
#include "platform/keys.h"

// The driving keys as a player's fingers work them: a key goes down when it is wanted and up
// when it is not, each change sent through the platform's event queue; R is tapped.
class KeyBoard {
public:
    void hold(const DrivingKeys& keys);
    void releaseAll();

private:
    void set(platform::Key key, bool down);

    std::array<bool, static_cast<int>(platform::Key::Count)> down_{};
};
