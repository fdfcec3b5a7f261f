// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include "content/CarModel.h"
#include <string>
#include "content/Model.h"
#include "content/TextureTable.h"

// Which record a scene fills.
enum class ModelKind { World = 0, Car = 1, StartFlag = 2, FinishFlag = 3 };

// Imports the scene file into the new record chosen by `kind`: the world gets one slot
// per mesh child of the root, the car and the flags one per child of any type, meshes
// filling them in order. The car's own translation is dropped and its bounds grow over
// its meshes. A world import is written to its cache at `cachePath` (a failed write is
// reported and the world kept). A file that cannot be read gives one line naming it and
// the fault, no slots and no cache; returns false.
bool importScene(const std::string& path, ModelKind kind, CarModel& car, Model& world, Model& startFlag,
                 Model& finishFlag, TextureTable& table, const std::string& cachePath = "");

// The world from its cache when that reads cleanly and was made from this very scene file
// (or the scene cannot be read), otherwise imported from its scene, which rewrites the cache,
// and then read back from the new cache (the world has the cache's numbers on every start).
// Returns false when neither gives a world.
bool loadWorldModel(Model& world, TextureTable& table, const std::string& scenePath, const std::string& cachePath);
