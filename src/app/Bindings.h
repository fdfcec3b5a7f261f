// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include "platform/keys.h"
#include "platform/pad.h"

// The player's controls: a key and a controller button for each driving and race action.
// Depends on: platform/keys, platform/pad (the keys and buttons bound).

// What a key or a button can be bound to. The driving actions up to Brake act while held;
// the others act once per press.
enum class Action { Accelerate, Reverse, SteerLeft, SteerRight, Brake, Reset, NewRace, Pause, Ghost, DriverSeat, FreeCamera, Count };

constexpr std::size_t actionCount = static_cast<std::size_t>(Action::Count);

// The action's stable name in the settings file ("steer_left").
const char* actionName(Action action);

// The action as a player reads it ("Steer left").
const char* actionLabel(Action action);

// True for the actions that act as long as their key is held.
bool heldAction(Action action);

struct Bindings {
    // The key of each action, by Action.
    std::array<platform::Key, actionCount> keys{
        platform::Key::W, platform::Key::S, platform::Key::A, platform::Key::D, platform::Key::Space, platform::Key::R,
        platform::Key::Return, platform::Key::P, platform::Key::G, platform::Key::X, platform::Key::C};
    // The controller button of each action, by Action (the stick steers, beside these).
    std::array<platform::PadButton, actionCount> pad{
        platform::PadButton::RightTrigger, platform::PadButton::LeftTrigger, platform::PadButton::None,
        platform::PadButton::None, platform::PadButton::A, platform::PadButton::Y, platform::PadButton::Back,
        platform::PadButton::Start, platform::PadButton::LeftShoulder, platform::PadButton::RightShoulder,
        platform::PadButton::None};

    bool operator==(const Bindings&) const = default;
};

// Why `key` cannot be bound to `action` in one line ("Space is already bound to Brake", "F5 is
// kept by the game"), or empty when it can. None (unbound) always can.
std::string keyRefusal(const Bindings& bindings, Action action, platform::Key key);
std::string padRefusal(const Bindings& bindings, Action action, platform::PadButton button);

// Binds the key or button to the action; when refused, changes nothing and returns the reason.
std::string rebindKey(Bindings& bindings, Action action, platform::Key key);
std::string rebindPad(Bindings& bindings, Action action, platform::PadButton button);

// The action a key or button is bound to, or Action::Count.
Action actionForKey(const Bindings& bindings, platform::Key key);
Action actionForPad(const Bindings& bindings, platform::PadButton button);

void resetBindings(Bindings& bindings);
