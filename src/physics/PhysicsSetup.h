// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>
#include <string>
#include "content/Model.h"
#include "physics/PhysicsWorld.h"

// Which world meshes collide: the track, then the course meshes cooked some steps later.
constexpr int trackMeshNumber = 1707;
constexpr int firstCourseMesh = 1623;
constexpr int lastCourseMesh = 1642;

// The physics world built on the world model's track mesh with the car at its start
// (3960, 34.5, 0). Null, with a one-line `error` naming `modelFile`, when the model has
// no track mesh: the game cannot run without a car.
std::unique_ptr<PhysicsWorld> createPhysicsWorld(const Model& world, const std::string& modelFile,
                                                 std::string& error);

// Cooks the course meshes 1623 to 1642 in ascending order.
void cookCourseMeshes(PhysicsWorld& physics, const Model& world);
