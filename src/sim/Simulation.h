// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The race's moving state and its fixed step. Depends on physics (the car, its control) and
// race (the course, the race clock); calls no GL, so a test creates and steps it without a window.
#include <memory>
#include "physics/DriveState.h"
#include "physics/DrivingKeys.h"
#include "physics/PhysicsWorld.h"
#include "race/CheckpointList.h"
#include "race/CourseWatch.h"
#include "race/RaceState.h"
#include "sim/RunRecorder.h"

// What one step reads of the player and the view.
struct StepInput {
    DrivingKeys keys;
    bool freeCameraOn = false;  // W, S, A and D fly the free camera instead of driving
};

class Simulation;

// Chooses each step's keys from the simulation as the step before left it (the autopilot).
class StepDriver {
public:
    virtual ~StepDriver() = default;
    virtual void decide(const Simulation& sim, StepInput& input) = 0;
};

// The car in its physics world, its control values, the speed value, the course with the
// checkpoints passed and the race clock, advanced only by `step`.
class Simulation {
public:
    static constexpr double stepSeconds = 1.0 / 60.0;

    Simulation(std::unique_ptr<PhysicsWorld> physics, CheckpointList course);

    // One step of 1/60 s: driving control and steering from the keys, roll forces, the physics
    // step, wheel spin, speed value, checkpoint test and race clock. True in the step that
    // finishes the race.
    bool step(const StepInput& input);
    // One drawn frame's `steps` steps with the keys sampled for it; a tapped R acts in the first
    // step only and waits in `input` while the frame runs none. A `driver` chooses the keys
    // before each step instead. True when one finished the race.
    bool runFrame(int steps, StepInput& input, StepDriver* driver = nullptr);
    // A new race from a state equal to a fresh start's (a new physics scene, the simulated
    // clock at 0): the car at rest on checkpoint 0, no checkpoint passed, the clock not
    // started, the recording begun afresh.
    void newRace();
    // The stage, content and game version the recordings name.
    void setRunOrigin(const RunProof& origin) { recorder_.setOrigin(origin); }

    PhysicsWorld& physics() { return *physics_; }
    const PhysicsWorld& physics() const { return *physics_; }
    const CheckpointList& course() const { return course_; }
    const DriveState& drive() const { return drive_; }
    // Tests and tools that script the steering themselves write it here.
    DriveState& drive() { return drive_; }
    const RaceState& race() const { return race_; }
    // Four times the distance the chassis moved in the last step (0 in a step that put it back).
    float speed() const { return speed_; }
    // Simulated seconds so far.
    double time() const { return static_cast<double>(steps_) * stepSeconds; }
    // Race time in seconds: 0 before the start, frozen at the finish.
    double raceSeconds() const;
    // This race's recording: the car at every step from the start line on, and what every
    // step since the new race read.
    const GhostRun& recording() const { return recorder_.run(); }
    // A missed checkpoint or the wrong way, as the last step left the car.
    const CourseWatch& watch() const { return watch_; }

private:
    std::unique_ptr<PhysicsWorld> physics_;
    CheckpointList course_;
    DriveState drive_;
    RaceState race_;
    float speed_ = 0.0f;
    long steps_ = 0;
    RunRecorder recorder_{stepSeconds};
    CourseWatch watch_;
};
