// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

#include "platform/fbx/OutputScene.h"
#include "world/MeshPart.h"

namespace world {

// The game expects the world's meshes at fixed numbers: the road surface it drives on,
// and the further collision meshes, among exactly this many root children.
namespace worldLayout {
inline constexpr int meshCount = 1709;
inline constexpr int roadMesh = 1707;
inline constexpr int firstCollisionMesh = 1623;
inline constexpr int collisionMeshCount = 20;
} // namespace worldLayout

// Brings `parts` to exactly `count` by merging the smallest part into the nearest one of
// the same look, or splitting the largest in two.
void fitPartCount(std::vector<MeshPart>& parts, std::size_t count);

// All world meshes in their numbered order: the road and the collision parts at their
// places, the scenery (fitted to the remaining number) around them.
std::vector<MeshPart> arrangeWorld(MeshPart road, std::vector<MeshPart> collision, std::vector<MeshPart> scenery);

fbx::OutputScene sceneOf(const std::vector<MeshPart>& meshes, const std::string& textureFolder);

} // namespace world
