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

// The views the car camera can take.
enum class CameraView {
    NearChase, // 8 units behind and 3.8 up, looking 1 ahead and 3.3 up
    FarChase,  // further back and lower, looking down the road: the whole car and the road ahead
    Bonnet,    // on the bonnet, looking ahead with the car's up
    Driver     // at the chassis origin (the driver's seat), looking ahead with the car's up
};

// The car camera of `view` from the chassis pose.
CarView carView(const physics::Pose& chassis, CameraView view);
