// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "math/Vector4.h"
#include "platform/physics/Pose.h"

// Where the car camera looks from, at and with which up.
struct CarView {
    Vector4 eye;
    Vector4 center;
    Vector4 up;
};

// The car camera from the chassis pose: 8 units behind and 3.8 up looking 1 ahead and 3.3 up
// (chase view), or at the chassis origin looking ahead with the car's up (ego view).
CarView carView(const physics::Pose& chassis, bool egoCamera);
