#pragma once

// The held-key states of one step that drive the car.
struct DrivingKeys {
    bool forward = false;  // W
    bool backward = false; // S
    bool brake = false;    // Space
    bool left = false;     // A
    bool right = false;    // D
    bool reset = false;    // R
};
