// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>
#include <string>
#include "content/Model.h"
#include "content/Stage.h"
#include "physics/PhysicsWorld.h"

// The physics world built on the stage's road mesh of the world model, with the car at the
// stage's start. Null, with a one-line `error` naming `modelFile`, when the model has no such
// road mesh: the game cannot run without a car.
std::unique_ptr<PhysicsWorld> createPhysicsWorld(const Model& world, const Stage& stage, const std::string& modelFile,
                                                 std::string& error);

// Cooks the stage's wall meshes in ascending order.
void cookCourseMeshes(PhysicsWorld& physics, const Model& world, const Stage& stage);

// Where a new race puts the car on `stage`.
inline Vector4 startOf(const Stage& stage) { return Vector4(stage.start[0], stage.start[1], stage.start[2]); }
