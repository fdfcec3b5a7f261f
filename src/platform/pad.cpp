// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pad.h"
#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>
#include "platform/pairs.h"

namespace platform {

namespace {
constexpr float deadZone = 0.15f;
// 32767 / 4 is 8191; trigger values above it count as held.
constexpr int triggerPressed = 32767 / 4;

// Holds the controllers opened through padAdded, each once. The steering and held queries go over
// all of them.
std::vector<SDL_GameController*> pads;

// Whether each controller's triggers were past a quarter of their travel at its last motion,
// by controller id, so that only the motion crossing into held counts as a press.
struct TriggerState {
    int instanceId;
    bool left;
    bool right;
};
std::vector<TriggerState> triggers;

constexpr std::pair<SDL_GameControllerButton, PadButton> buttonCodes[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::A},
    {SDL_CONTROLLER_BUTTON_B, PadButton::B},
    {SDL_CONTROLLER_BUTTON_X, PadButton::X},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::Y},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DPadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DPadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DPadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DPadRight},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadButton::LeftStick},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadButton::RightStick},
};

bool held(SDL_GameController* pad, PadButton button)
{
    if (button == PadButton::LeftTrigger) {
        return SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT) > triggerPressed;
    }
    if (button == PadButton::RightTrigger) {
        return SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > triggerPressed;
    }
    // Buttons missing from the table, PadButton::None among them, map to the invalid code and read
    // as not held.
    const SDL_GameControllerButton code = firstOf(buttonCodes, button, SDL_CONTROLLER_BUTTON_INVALID);
    return code != SDL_CONTROLLER_BUTTON_INVALID && SDL_GameControllerGetButton(pad, code) != 0;
}

TriggerState& triggerState(int instanceId)
{
    const auto known = std::find_if(triggers.begin(), triggers.end(),
                                    [instanceId](const TriggerState& state) { return state.instanceId == instanceId; });
    if (known != triggers.end()) return *known;
    // A controller seen for the first time starts with both triggers released, so its first motion
    // past the threshold counts as a press.
    return triggers.emplace_back(TriggerState{instanceId, false, false});
}
} // namespace

void startPads() { SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER); }

void padAdded(int deviceIndex)
{
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (pad == nullptr) return;
    // A controller already open (announced twice) keeps a single entry.
    if (std::find(pads.begin(), pads.end(), pad) != pads.end()) {
        SDL_GameControllerClose(pad);
        return;
    }
    pads.push_back(pad);
}

void padRemoved(int instanceId)
{
    // The trigger state is dropped even when the controller is not found, so no entry outlives its
    // removal.
    std::erase_if(triggers, [instanceId](const TriggerState& state) { return state.instanceId == instanceId; });
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(instanceId);
    const auto open = std::find(pads.begin(), pads.end(), pad);
    if (pad == nullptr || open == pads.end()) return;
    SDL_GameControllerClose(pad);
    pads.erase(open);
}

PadButton padButtonForCode(int code) { return secondOf(buttonCodes, code, PadButton::None); }

int padButtonCode(PadButton button) { return firstOf(buttonCodes, button, SDL_CONTROLLER_BUTTON_INVALID); }

PadButton padTriggerCrossed(int instanceId, int axis, int value)
{
    const bool left = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT;
    if (!left && axis != SDL_CONTROLLER_AXIS_TRIGGERRIGHT) return PadButton::None;
    TriggerState& state = triggerState(instanceId);
    bool& wasHeld = left ? state.left : state.right;
    // For example, 9000 after 0 gives a press, 20000 after that gives None, and only a drop to
    // 8191 or below arms it again.
    const bool nowHeld = value > triggerPressed;
    const bool crossed = nowHeld && !wasHeld;
    wasHeld = nowHeld;
    if (!crossed) return PadButton::None;
    return left ? PadButton::LeftTrigger : PadButton::RightTrigger;
}

bool padButtonHeld(PadButton button)
{
    // A button counts as held when any open controller holds it.
    return std::any_of(pads.begin(), pads.end(), [button](SDL_GameController* pad) { return held(pad, button); });
}

float padSteer()
{
    float steer = 0.0f;
    for (SDL_GameController* pad : pads) {
        // Negated, so pushing the stick left gives a positive steer. Among several pads the one
        // pushed furthest wins, and on a tie the first is kept.
        const float value = -stickValue(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX));
        if (std::fabs(value) > std::fabs(steer)) steer = value;
    }
    return steer;
}

int openPadCount() { return static_cast<int>(pads.size()); }

float stickValue(int raw)
{
    // The clamp brings -32768 to -1.
    const float value = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    const float beyond = std::fabs(value) - deadZone;
    if (beyond <= 0.0f) return 0.0f;
    // Rescales past the dead zone so the output still reaches 1. Raw 16384 is 0.5, which is 0.35
    // past the zone, and 0.35 / 0.85 gives about 0.41.
    return std::copysign(beyond / (1.0f - deadZone), value);
}

} // namespace platform
