// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

#include <assimp/scene.h>

#include "platform/fbx/Scene.h"

// What agreed and what did not between our reading of a file and Assimp's.
struct ComparisonReport {
    int nodes = 0;
    int meshes = 0;
    std::size_t corners = 0;
    std::vector<std::string> faults;
};

// Compares the node trees (names, child order, global transforms, a mesh node's
// with its geometric transform) and, per mesh, every polygon corner's position,
// normal and texture coordinates. Assimp must have read the file without
// post-processing and with pivots folded into the node transforms, so its
// vertices are the polygon corners in order.
ComparisonReport compareScenes(const fbx::Scene& ours, const aiScene& theirs);
