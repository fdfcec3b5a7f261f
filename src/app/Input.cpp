#include "app/Input.h"
#include "app/App.h"
#include "platform/keys.h"
#include "platform/pad.h"

using platform::Key;
using platform::keyState;

void sampleInput(App& app)
{
    // A gamepad acts beside the keyboard: its triggers as W and S, A as Space, its stick steers.
    const platform::PadControls pad = platform::padControls();
    DrivingKeys& keys = app.race.input.keys;
    keys.forward = keyState(Key::W) || pad.drive;
    keys.backward = keyState(Key::S) || pad.reverse;
    keys.brake = keyState(Key::Space) || pad.brake;
    keys.left = keyState(Key::A);
    keys.right = keyState(Key::D);
    keys.steer = pad.steer;
    keys.reset = keyState(Key::R) || keys.reset;
    const FreeCameraKeys fly{keys.forward, keys.backward, keys.left, keys.right, keyState(Key::Up), keyState(Key::Down)};
    app.race.input.freeCameraOn = app.views.freeCameraOn;
    app.race.input.egoCamera = carCameraView(app.views, app.settings.camera) == CameraView::Driver;
    if (!app.views.freeCameraOn) return;
    flyFreeCamera(app.views.freeCamera, fly, app.clock.seconds());
    app.views.freeCamera.mouseLook();
    app.views.freeCamera.moveForward(1000000000.0f); // a step of 1e-8: only recomputes center
}
