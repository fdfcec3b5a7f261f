// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Bindings.h"
#include <algorithm>

using platform::Key;
using platform::PadButton;

namespace {

// Keeps the player's controls as two arrays indexed by Action, one of keys and one of pad buttons,
// and answers lookups and rebinding requests against them. Each rebind first asks the matching
// refusal function, which turns down the game's own keys and any key or button another action
// already holds; only an empty refusal lets the slot change. The text table gives each action its
// settings-file name and screen label in Action order. Lookups scan the arrays from the start, so
// the first slot holding a value wins.
struct ActionText {
    const char* name;  // in the settings file
    const char* label; // on screen
};

constexpr ActionText actionTexts[] = {
    {"accelerate", "Accelerate"}, {"reverse", "Reverse"},   {"steer_left", "Steer left"},
    {"steer_right", "Steer right"}, {"brake", "Brake"},     {"reset", "Back on the road"},
    {"new_race", "New race"},     {"pause", "Pause"},       {"ghost", "Ghost car"},
    {"driver_seat", "Driver's seat"}, {"free_camera", "Free camera"},
};
// Adding an Action without a row here stops the build, since actionName and actionLabel index this
// table directly.
static_assert(std::size(actionTexts) == actionCount, "every action needs its texts");

// Keys the game's own commands answer to (help, volume, music, fog, bubbles, boxes, the free
// camera's up and down, quit); binding them would make one press do two things.
constexpr Key keptKeys[] = {Key::Escape, Key::F1, Key::F2,   Key::F3,    Key::F4, Key::F5, Key::F6,
                            Key::F7,     Key::F8, Key::F9,   Key::F10,   Key::F11, Key::F12, Key::M,
                            Key::B,      Key::Plus, Key::Minus, Key::N,  Key::Y,  Key::Q,  Key::V,
                            Key::Up,     Key::Down};

// Action values start at zero in the arrays' order, so the enum value is the array index.
std::size_t slot(Action action) { return static_cast<std::size_t>(action); }

// The action other than `action` that already holds `value`, or Action::Count.
template <typename Value, std::size_t N>
Action otherHolder(const std::array<Value, N>& bound, Action action, Value value)
{
    for (std::size_t i = 0; i < N; ++i) {
        // Skipping the action's own slot means asking to bind Brake to Space while Brake already
        // holds Space is not refused.
        if (i != slot(action) && bound[i] == value) return static_cast<Action>(i);
    }
    return Action::Count;
}

template <typename Value, std::size_t N>
Action holder(const std::array<Value, N>& bound, Value value)
{
    // None marks an unbound slot and several actions hold it (SteerLeft, SteerRight and FreeCamera
    // on the pad), so it must match none of them.
    if (value == Value::None) return Action::Count;
    const auto found = std::find(bound.begin(), bound.end(), value);
    return found == bound.end() ? Action::Count : static_cast<Action>(found - bound.begin());
}

template <typename Value, std::size_t N>
std::string inUse(const std::array<Value, N>& bound, Action action, Value value, const char* name)
{
    // None is always accepted, so unbinding never collides with the other unbound slots.
    if (value == Value::None) return {};
    const Action other = otherHolder(bound, action, value);
    if (other == Action::Count) return {};
    return std::string(name) + " is already bound to " + actionLabel(other);
}

} // namespace

const char* actionName(Action action) { return slot(action) < actionCount ? actionTexts[slot(action)].name : ""; }

const char* actionLabel(Action action) { return slot(action) < actionCount ? actionTexts[slot(action)].label : ""; }

// Relies on the held actions, Accelerate through Brake, coming first in Action.
bool heldAction(Action action) { return slot(action) <= slot(Action::Brake); }

std::string keyRefusal(const Bindings& bindings, Action action, Key key)
{
    // The kept-key check comes first, so a reserved key is refused for that reason even when no
    // action holds it.
    if (std::find(std::begin(keptKeys), std::end(keptKeys), key) != std::end(keptKeys)) {
        return std::string(platform::keyName(key)) + " is kept by the game";
    }
    return inUse(bindings.keys, action, key, platform::keyName(key));
}

std::string padRefusal(const Bindings& bindings, Action action, PadButton button)
{
    return inUse(bindings.pad, action, button, platform::padButtonName(button));
}

std::string rebindKey(Bindings& bindings, Action action, Key key)
{
    std::string refusal = keyRefusal(bindings, action, key);
    if (refusal.empty()) bindings.keys[slot(action)] = key;
    return refusal;
}

std::string rebindPad(Bindings& bindings, Action action, PadButton button)
{
    std::string refusal = padRefusal(bindings, action, button);
    if (refusal.empty()) bindings.pad[slot(action)] = button;
    return refusal;
}

Action actionForKey(const Bindings& bindings, Key key) { return holder(bindings.keys, key); }

Action actionForPad(const Bindings& bindings, PadButton button) { return holder(bindings.pad, button); }

void resetBindings(Bindings& bindings) { bindings = Bindings{}; }
