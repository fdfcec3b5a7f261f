// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

#include "content/Stage.h"
#include "platform/fbx/OutputScene.h"
#include "world/MeshPart.h"

namespace world {

// Every world has exactly this many meshes; the stage's facts say which of them the car
// drives on and which it collides with.
inline constexpr int worldMeshCount = 1709;

// How many collision meshes the stage's world has: the verges' and the walls' pieces.
inline int collisionMeshCount(const Stage& stage) { return stage.lastWallMesh - stage.firstWallMesh + 1; }

// Brings `parts` to exactly `count` by merging the smallest part into the nearest one of
// the same look, or splitting the largest in two.
void fitPartCount(std::vector<MeshPart>& parts, std::size_t count);

// All world meshes in their numbered order: the road and the collision parts at the
// stage's places, the scenery (fitted to the remaining number) around them.
std::vector<MeshPart> arrangeWorld(const Stage& stage, MeshPart road, std::vector<MeshPart> collision,
                                   std::vector<MeshPart> scenery);

fbx::OutputScene sceneOf(const std::vector<MeshPart>& meshes, const std::string& textureFolder);

} // namespace world
