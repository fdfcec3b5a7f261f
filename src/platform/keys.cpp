// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/keys.h"
#include <array>

namespace platform {

namespace {
constexpr std::size_t keyCount = static_cast<std::size_t>(Key::Count);
// held follows the key's physical state. pressedSinceQuery latches a press until keyState reads
// it.
std::array<bool, keyCount> held{};
std::array<bool, keyCount> pressedSinceQuery{};

std::size_t slot(Key key) { return static_cast<std::size_t>(key); }
} // namespace

void noteKeyDown(Key key)
{
    held[slot(key)] = true;
    pressedSinceQuery[slot(key)] = true;
}

void noteKeyUp(Key key) { held[slot(key)] = false; }

bool keyState(Key key)
{
    const bool state = held[slot(key)] || pressedSinceQuery[slot(key)];
    // Only the latch is cleared; a key still held reads true again at the next query.
    pressedSinceQuery[slot(key)] = false;
    return state;
}

void clearKeyStates()
{
    held.fill(false);
    pressedSinceQuery.fill(false);
}

} // namespace platform
