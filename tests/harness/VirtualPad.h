// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL.h>
#include <algorithm>

// A controller made by SDL's virtual joystick driver, with every axis and button of a game
// controller; the game controller subsystem must be started.
class VirtualPad {
public:
    // Plugs it in; false when the driver refuses (SDL_GetError says why).
    bool attach()
    {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test pad";
        device = SDL_JoystickAttachVirtualEx(&desc);
        stick = device >= 0 ? SDL_JoystickOpen(device) : nullptr;
        return stick != nullptr;
    }

    // Pulls it out.
    void detach()
    {
        SDL_JoystickClose(stick);
        stick = nullptr;
        SDL_JoystickDetachVirtual(device);
    }

    bool attached() const { return stick != nullptr; }

    // A controller axis value: -32768..32767 for a stick, 0..32767 for a trigger.
    void setAxis(int axis, int value)
    {
        // The virtual driver spreads a trigger's -32768..32767 over the controller's 0..32767.
        const bool trigger = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
        const int raw = trigger ? value * 2 - 32768 + (value > 0 ? 1 : 0) : value;
        SDL_JoystickSetVirtualAxis(stick, axis, static_cast<Sint16>(std::clamp(raw, -32768, 32767)));
    }

    void setButton(int button, bool down) { SDL_JoystickSetVirtualButton(stick, button, down ? 1 : 0); }

private:
    int device = -1;               // the driver's device index
    SDL_Joystick* stick = nullptr; // open while attached
};
