#include "app/Bindings.h"
#include "app/Game.h"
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

void Game::handleKeys()
{
    // Each key is queried exactly once a frame: the query consumes a latched tap.
    // A gamepad acts beside the keyboard through the same bindings; its stick steers.
    const Bindings bindings;
    DrivingKeys& keys = stepInput.keys;
    keys.forward = actionHeld(bindings, Action::Accelerate);
    keys.backward = actionHeld(bindings, Action::Reverse);
    keys.brake = actionHeld(bindings, Action::Brake);
    keys.left = actionHeld(bindings, Action::SteerLeft);
    keys.right = actionHeld(bindings, Action::SteerRight);
    keys.steer = platform::padSteer();
    keys.reset = actionHeld(bindings, Action::Reset) || keys.reset;
    const bool down = keyState(Key::Down);
    const bool up = keyState(Key::Up);
    stepInput.freeCameraOn = freeCameraOn;
    stepInput.egoCamera = egoCamera;

    if (!freeCameraOn) {
        return;
    }
    const float divisor = fps / 20.0f;
    if (keys.forward) freeCamera.moveForward(divisor);
    if (keys.backward) freeCamera.moveForward(-divisor);
    if (keys.left) freeCamera.strafeLeft(divisor);
    if (keys.right) freeCamera.strafeRight(divisor);
    if (down) freeCamera.moveDown(divisor);
    if (up) freeCamera.moveUp(divisor);
}

void Game::handleMouse()
{
    if (freeCameraOn) {
        freeCamera.mouseLook();
        freeCamera.moveForward(1000000000.0f); // a step of 1e-8: only recomputes center
    }
}
