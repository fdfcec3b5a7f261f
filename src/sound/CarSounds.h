// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plain data; depends on nothing.

// A bend as the co-driver calls it.
struct BendCall {
    bool left = false;  // turns to the driver's left
    int grade = 6;      // 1 (tightest) to 6 (gentlest), 0 for a hairpin
};

// What the car does in a drawn frame, as its sounds need it.
struct CarSounds {
    float wheelSpin = 0.0f;      // driven wheels' mean axle speed, radians a second
    float throttle = 0.0f;       // 0 off, 1 fully on
    float speed = 0.0f;          // world units a second
    float tyreSlip = 0.0f;       // slip speed summed over the wheels on the ground, units a second
    int wheelsOnGround = 0;      // 0 to 4
    int wheelsOffRoad = 0;       // wheels on the verge beside the road, 0 to 4
    float verticalSpeed = 0.0f;  // the chassis's, units a second, negative falling
    float wallContact = 0.0f;    // speed change the chassis took from walls in the last step, units a second
    int callNumber = -1;         // the bend the pace sign shows, -1 when none
    BendCall call;               // that bend
    bool into = false;           // it runs straight into the next bend, `then`
    BendCall then;
};
