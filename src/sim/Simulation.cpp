// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/Simulation.h"
#include "physics/PoseVectors.h"
#include "physics/DrivingControl.h"
#include "physics/ResetCar.h"
#include "physics/RollForces.h"
#include "sim/StepRecord.h"

namespace {

// The car as the recording keeps it.
GhostSample carSample(const PhysicsWorld& world, const DriveState& drive)
{
    GhostSample sample;
    sample.chassis = ghostPart(world.chassis->pose());
    const auto wheels = world.wheels();
    for (size_t i = 0; i < wheels.size(); ++i) {
        sample.wheels[i] = ghostPart(wheels[i]->pose());
        sample.spin[i] = drive.wheelSpin[i];
    }
    sample.steer = drive.steerAngle;
    return sample;
}

}  // namespace

Simulation::Simulation(std::unique_ptr<PhysicsWorld> physics, CheckpointList course)
    : physics_(std::move(physics)), course_(std::move(course))
{
}

bool Simulation::step(const StepInput& input)
{
    PhysicsWorld& world = *physics_;
    const physics::Pose before = world.chassis->pose();
    applyDrivingKeys(input.keys, DriveConditions{speed_, input.freeCameraOn}, drive_, world);
    // A reset puts the car back at the last checkpoint passed, after the keys are applied and
    // before steering and the physics step.
    if (input.keys.reset) {
        resetCar(drive_, world, course_.positionAt(course_.lastPassed), course_.orientationAt(course_.lastPassed));
    }
    applySteering(drive_, world, race_.finished);
    addRollForces(*world.chassis, drive_.steerAngle, speed_);
    addRightingForces(*world.chassis);
    world.startStep(static_cast<float>(stepSeconds));
    world.finishStep();
    const physics::Pose after = world.chassis->pose();

    const auto wheels = world.wheels();
    for (size_t i = 0; i < wheels.size(); ++i) {
        // Each wheel's spin adds one axle speed per step, with no scaling by the step's length.
        drive_.wheelSpin[i] += wheels[i]->axleSpeed();
    }
    // A car put back did not drive there: it stands still, and its path through this step
    // starts where it was put.
    const bool putBack = input.keys.reset;
    // Speed is four times the distance moved in this step: moving 0.5 gives 2.
    speed_ = putBack ? 0.0f : 4.0f * (toVector(after.position) - toVector(before.position)).length();
    // The checkpoints are tested with the car's own position, so the view taken never moves a crossing.
    const Vector4 to = toVector(after.position);
    // A car that was put back gets a zero-length path, so a reset never crosses a checkpoint.
    const Vector4 from = putBack ? to : toVector(before.position);
    const double stepStart = time();
    ++steps_;
    // The race must advance before the recorder is called, because afterStep reads the race as
    // this step left it.
    const bool finishedNow = race_.advance(course_, from, to, stepStart, stepSeconds);
    recorder_.afterStep(recordedStep(input), carSample(world, drive_), race_, stepStart);
    watch_.afterStep(course_, to, stepSeconds);
    return finishedNow;
}

double Simulation::raceSeconds() const
{
    // Once the race is finished, the reported time is the recorded finish time and no longer runs
    // on.
    if (race_.finished) return race_.timeMs / 1000.0;
    // Zero until the start line is crossed.
    return race_.started ? time() - race_.startSeconds : 0.0;
}

bool Simulation::runFrame(int steps, StepInput& input, StepDriver* driver)
{
    bool finishedNow = false;
    for (int i = 0; i < steps; ++i) {
        if (driver != nullptr) driver->decide(*this, input);
        // step is evaluated first, so every step still runs after one has already finished the
        // race.
        finishedNow = step(input) || finishedNow;
        // A reset is taken on the first step of the frame only. With steps = 3, steps 2 and 3 run
        // without it unless the driver sets it again.
        input.keys.reset = false;
    }
    return finishedNow;
}

void Simulation::newRace()
{
    physics_->restart();
    course_.clearPassed();
    race_ = RaceState{};
    recorder_.clear();
    watch_.clear();
    drive_ = DriveState{};
    // The new race begins at checkpoint 0's position and orientation.
    resetCar(drive_, *physics_, course_.positionAt(0), course_.orientationAt(0));
    speed_ = 0.0f;
    // Zeroing the step count together with the rest leaves no state from the previous race.
    steps_ = 0;
}
