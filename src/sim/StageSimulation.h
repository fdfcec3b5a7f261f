// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Depends on content (the stage table, the world model), physics (the world's shapes), race
// (the course) and sim/Simulation; no GL.
#include <memory>
#include <string>
#include "content/Model.h"
#include "content/Stage.h"
#include "sim/Simulation.h"

// The simulation of `stage` over the `world` model: the physics world on its shapes, the
// course, and the runs it records named with the stage, its `contentHash` and `gameVersion`
// (with no hash, when a stage file could not be read for it, they name nothing and cannot be
// proven; a line says so). Null, with a one-line `error` naming the file at fault, when the
// stage cannot be raced.
std::unique_ptr<Simulation> createStageSimulation(const Model& world, const Stage& stage, const std::string& contentHash,
                                                  const std::string& gameVersion, std::string& error);

// The same with the world's shapes loaded here from the stage's files, without a window or GL
// (no pictures are read): for proving a run and racing the autopilot unseen.
std::unique_ptr<Simulation> loadStageSimulation(const Stage& stage, const std::string& gameVersion,
                                                std::string& error);
