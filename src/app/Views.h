// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/Camera.h"

// Where the picture is seen from: the camera on the car and the free camera.
// Depends on app/Camera (the cameras), physics/CarCamera (the car's views).
struct Views {
    Camera carCamera;           // on the car as the last step left it
    Camera freeCamera;          // flown with W, A, S, D, the arrows and the mouse
    Camera replayCamera;        // the replay's: trackside, behind the recorded car, or flown
    bool freeCameraOn = false;  // C: the picture is the free camera's
    bool driverSeat = false;    // X: the driver's seat instead of the chosen view
};

// What moves the free camera this frame.
struct FreeCameraKeys {
    bool forward = false;   // W
    bool backward = false;  // S
    bool left = false;      // A
    bool right = false;     // D
    bool up = false;        // Up arrow
    bool down = false;      // Down arrow
};

// The view the car camera takes: the driver's seat while X holds it, else the chosen one.
CameraView carCameraView(const Views& views, CameraView chosen);

// The car is hidden in the driver's seat, unless the free camera looks at it.
bool carHidden(const Views& views, CameraView chosen);

// The camera the picture is drawn from.
const Camera& shownCamera(const Views& views);

// Flies the free camera by `keys` at 200 units a second for a frame of `seconds`.
void flyFreeCamera(Camera& camera, const FreeCameraKeys& keys, float seconds);

// The free camera takes the car camera's place and look (its up stays its own).
void takeOverCarCamera(Views& views);
