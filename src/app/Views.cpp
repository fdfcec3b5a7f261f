// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Views.h"

// The driver's-seat toggle overrides the chosen view without changing the setting.
CameraView carCameraView(const Views& views, CameraView chosen) { return views.driverSeat ? CameraView::Driver : chosen; }

bool carHidden(const Views& views, CameraView chosen)
{
    // The car is drawn while the free camera is on, even in the driver's seat.
    return !views.freeCameraOn && carCameraView(views, chosen) == CameraView::Driver;
}

const Camera& shownCamera(const Views& views) { return views.freeCameraOn ? views.freeCamera : views.carCamera; }

void flyFreeCamera(Camera& camera, const FreeCameraKeys& keys, float seconds)
{
    // The camera's moves take a divisor: 10 / divisor units a move.
    const float divisor = 1.0f / (20.0f * seconds);
    // Each move covers 10 / divisor = 200 × seconds units; for a 0.05 s frame the divisor is 1 and
    // the camera moves 10 units.
    if (keys.forward) camera.moveForward(divisor);
    if (keys.backward) camera.moveForward(-divisor);
    if (keys.left) camera.strafeLeft(divisor);
    if (keys.right) camera.strafeRight(divisor);
    if (keys.down) camera.moveDown(divisor);
    if (keys.up) camera.moveUp(divisor);
}

void takeOverCarCamera(Views& views)
{
    // Only position and look are copied; the free camera keeps its own up.
    views.freeCamera.eye = views.carCamera.eye;
    views.freeCamera.center = views.carCamera.center;
    views.freeCamera.yaw = views.carCamera.yaw;
    views.freeCamera.pitch = views.carCamera.pitch;
}
