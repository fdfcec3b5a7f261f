// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pad.h"
#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace {
constexpr float deadZone = 0.15f;
constexpr int triggerPressed = 32767 / 4;

std::vector<SDL_GameController*> pads;

struct ButtonKey {
    SDL_GameControllerButton button;
    Key key;
};

constexpr ButtonKey buttonKeys[] = {
    {SDL_CONTROLLER_BUTTON_Y, Key::R},
    {SDL_CONTROLLER_BUTTON_BACK, Key::Return},
    {SDL_CONTROLLER_BUTTON_START, Key::P},
};

bool pressed(SDL_GameController* pad, SDL_GameControllerAxis trigger)
{
    return SDL_GameControllerGetAxis(pad, trigger) > triggerPressed;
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
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(instanceId);
    const auto open = std::find(pads.begin(), pads.end(), pad);
    if (pad == nullptr || open == pads.end()) return;
    SDL_GameControllerClose(pad);
    pads.erase(open);
}

Key padButtonKey(int button)
{
    for (const ButtonKey& entry : buttonKeys) {
        if (entry.button == button) return entry.key;
    }
    return Key::None;
}

PadControls padControls()
{
    PadControls controls;
    for (SDL_GameController* pad : pads) {
        const float steer = -stickValue(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX));
        if (std::fabs(steer) > std::fabs(controls.steer)) controls.steer = steer;
        controls.drive = controls.drive || pressed(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
        controls.reverse = controls.reverse || pressed(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
        controls.brake = controls.brake || SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_A) != 0;
    }
    return controls;
}

int openPadCount() { return static_cast<int>(pads.size()); }

float stickValue(int raw)
{
    const float value = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    const float beyond = std::fabs(value) - deadZone;
    if (beyond <= 0.0f) return 0.0f;
    return std::copysign(beyond / (1.0f - deadZone), value);
}

} // namespace platform
