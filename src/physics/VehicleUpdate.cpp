/*
 * Moves the car on by one frame. advanceVehicle closes the running physics step and starts the
 * next 1/60 s step. It then queues roll forces and places the car camera from the pose of the step
 * that just finished. updateVehicle runs it first and then draws the car from the engine's current
 * poses. The shared steerAngle and wheelSpin carry steering and wheel turn from frame to frame,
 * and wheelSpin grows by each wheel's axle speed once per frame.
 */
#include "physics/VehicleUpdate.h"
#include <GL/gl.h>
#include "app/Game.h"
#include "content/CarModel.h"
#include "physics/CarCamera.h"
#include "physics/CarDrawing.h"
#include "physics/DriveValues.h"
#include "physics/RollForces.h"

void advanceVehicle(PhysicsWorld& physics, Camera& carCamera, float speed, bool egoCamera)
{
    // finishStep comes before startStep because the engine runs one step at a time; the poses read
    // below are those of the step just finished.
    physics.finishStep();
    physics.startStep(1.0f / 60.0f);
    const physics::Pose chassis = physics.chassis->pose();
    addRollForces(*physics.chassis, steerAngle, speed);
    placeCarCamera(carCamera, chassis, egoCamera);
    const auto wheels = physics.wheels();
    for (size_t i = 0; i < wheels.size(); ++i) {
        wheelSpin[i] += wheels[i]->axleSpeed();
    }
}

void updateVehicle()
{
    PhysicsWorld& physics = *game->physics;
    advanceVehicle(physics, game->carCamera, game->carModel->speed, game->egoCamera);
    if (game->transparency) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    const bool invisible = game->egoCamera && !game->freeCameraOn;
    glColor4f(1.0f, 1.0f, 1.0f, invisible ? 0.0f : 1.0f);
    CarPoses poses;
    const auto wheels = physics.wheels();
    for (size_t i = 0; i < wheels.size(); ++i) {
        poses.wheels[i] = wheels[i]->pose();
    }
    poses.chassis = physics.chassis->pose();
    drawCar(*game->textureTable, *game->carModel, poses, wheelSpin, steerAngle);
    glDisable(GL_BLEND);
}
