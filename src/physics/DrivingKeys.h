// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The held-key states of one step that drive the car, and a gamepad stick's steering.
struct DrivingKeys {
    bool forward = false;  // W
    bool backward = false; // S
    bool brake = false;    // Space
    bool left = false;     // A
    bool right = false;    // D
    bool reset = false;    // R
    float steer = 0.0f;    // a stick: -1 full right .. 1 full left; 0 centred (A and D steer)
};
