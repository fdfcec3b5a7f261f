// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The car's control values, kept from step to step.
struct DriveState {
    float steerAngle = 0.0f;   // radians, positive turns left
    float motorTorque = 0.0f;  // positive drives forward
    float brakeTorque = 0.0f;
    // Running sums of each wheel's axle speed (front-left, front-right, rear-left, rear-right),
    // drawn as rotation angles in degrees.
    float wheelSpin[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};
