// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "content/Mesh.h"
#include "content/TextureTable.h"
#include "platform/fbx/Scene.h"

// Fills `mesh` from a scene node that carries a mesh: material, texture (loaded into
// `table` on first use), corners expanded and welded, positions moved by the node's
// transform. For the car the transform's translation is dropped first.
void importMesh(const fbx::Scene& scene, const fbx::Node& node, bool dropTranslation, TextureTable& table,
                Mesh& mesh);
