#pragma once
#include "app/Camera.h"
#include "platform/physics/Pose.h"

// Places the car camera from the chassis pose: 8 units behind and 3.8 up looking 1 ahead and
// 3.3 up (chase view), or at the chassis origin looking ahead with the car's up (ego view).
// Only eye, center and up change.
void placeCarCamera(Camera& camera, const physics::Pose& chassis, bool egoCamera);
