// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Input.h"
#include "app/App.h"
#include "platform/keys.h"
#include "platform/pad.h"

using platform::Key;
using platform::keyState;

namespace {

// An action's key or controller button is down (or its key was tapped since the last frame).
bool actionHeld(const Bindings& bindings, Action action)
{
    const auto slot = static_cast<std::size_t>(action);
    return keyState(bindings.keys[slot]) || platform::padButtonHeld(bindings.pad[slot]);
}

} // namespace

void sampleInput(App& app)
{
    // A gamepad acts beside the keyboard through the same bindings; its stick steers.
    const Bindings& bindings = app.settings.bindings;
    DrivingKeys& keys = app.race.input.keys;
    keys.forward = actionHeld(bindings, Action::Accelerate);
    keys.backward = actionHeld(bindings, Action::Reverse);
    keys.brake = actionHeld(bindings, Action::Brake);
    keys.left = actionHeld(bindings, Action::SteerLeft);
    keys.right = actionHeld(bindings, Action::SteerRight);
    keys.steer = platform::padSteer();
    keys.reset = actionHeld(bindings, Action::Reset) || keys.reset;
    const FreeCameraKeys fly{keys.forward, keys.backward, keys.left, keys.right, keyState(Key::Up), keyState(Key::Down)};
    app.race.input.freeCameraOn = app.views.freeCameraOn;
    // The replay's free camera is flown the same way as the race's.
    const bool replaying = app.ui.screen == Screen::Replay;
    Camera* flown = app.views.freeCameraOn ? &app.views.freeCamera : nullptr;
    if (replaying) flown = app.ui.replayView == ReplayView::Free ? &app.views.replayCamera : nullptr;
    if (flown == nullptr) return;
    flyFreeCamera(*flown, fly, app.clock.seconds());
    flown->mouseLook();
    flown->moveForward(1000000000.0f); // a step of 1e-8: only recomputes center
}
