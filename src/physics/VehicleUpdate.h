#pragma once
#include "app/Camera.h"
#include "physics/PhysicsWorld.h"

// The simulation half of the per-frame vehicle update: finishes the running step, starts the
// next 1/60 s step, adds the roll forces for the coming step, places the car camera from the
// published chassis pose and adds each wheel's axle speed to its wheelSpin.
void advanceVehicle(PhysicsWorld& physics, Camera& carCamera, float speed, bool egoCamera);

// Once per drawn scene frame: advanceVehicle, then draws the car with the engine's poses,
// blended when transparency is on and fully transparent in the driver's-seat view.
void updateVehicle();
