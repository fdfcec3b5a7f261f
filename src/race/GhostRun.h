// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Depends on platform/physics (poses only); no GL.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "platform/physics/Pose.h"

// A car part's placement as a recorded run keeps it: a position and a unit quaternion, which
// interpolate more simply than a matrix.
struct GhostPart {
    physics::Vec3 position;  // world position
    physics::Quat rotation;  // world rotation, unit length
};

// The car at one instant of a run.
struct GhostSample {
    GhostPart chassis;       // the chassis body
    GhostPart wheels[4];     // the wheel attach points: front-left, front-right, rear-left, rear-right
    float steer = 0.0f;      // the front wheels' steering, radians
    float spin[4] = {};      // each wheel's turn, degrees
};

// What the simulation read of the player in one step.
struct RecordedStep {
    // Bit 0 forward, 1 backward, 2 brake, 3 left, 4 right, 5 R (put back), 6 free camera on.
    std::uint8_t buttons = 0;
    float steer = 0.0f;  // a stick's steering, -1 .. 1; 0 when the keys steer
};

inline constexpr std::uint8_t recordedButtons = 0x7f;  // the bits RecordedStep::buttons uses

// How a run was raced, so that it can be raced again and its times proven.
struct RunProof {
    std::string stage;                // the stage's name
    std::string contentHash;          // the stage's content hash when it was raced
    std::string gameVersion;          // the version of the game that raced it
    std::vector<RecordedStep> steps;  // every step from the new race to the finish
};

// A recorded run on the race clock: a sample every `sampleSeconds`, the first at race time
// `firstSampleSeconds` (the end of the step before the start line was crossed, so at most 0).
struct GhostRun {
    int timeMs = 0;                   // the finishing time the run belongs to
    std::vector<int> checkpointMs;    // race time at each checkpoint after the start line, the finish last
    double sampleSeconds = 0.0;       // time between two samples
    double firstSampleSeconds = 0.0;  // race time of samples[0]
    std::vector<GhostSample> samples; // the car at each sample time
    std::optional<RunProof> proof;    // none in a file of the first format: shown, never proven
};

GhostPart ghostPart(const physics::Pose& pose);
physics::Pose poseOf(const GhostPart& part);

// The car at race time `seconds`: interpolated between the two samples around it (positions,
// steering and spin linearly, rotations along the shorter way), held at the first and last.
// The run must hold at least one sample.
GhostSample ghostSampleAt(const GhostRun& run, double seconds);
