// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Game.h"
#include "platform/keys.h"
#include "platform/pad.h"

using platform::Key;
using platform::keyState;

void Game::handleKeys()
{
    // Each key is queried exactly once a frame: the query consumes a latched tap.
    // A gamepad acts beside the keyboard: its triggers as W and S, A as Space, its stick steers.
    const platform::PadControls pad = platform::padControls();
    DrivingKeys& keys = stepInput.keys;
    keys.forward = keyState(Key::W) || pad.drive;
    keys.backward = keyState(Key::S) || pad.reverse;
    keys.brake = keyState(Key::Space) || pad.brake;
    keys.left = keyState(Key::A);
    keys.right = keyState(Key::D);
    keys.steer = pad.steer;
    keys.reset = keyState(Key::R) || keys.reset;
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
