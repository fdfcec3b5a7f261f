// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "content/Model.h"
#include "content/TextureTable.h"
#include "race/CheckpointList.h"
#include "render/DisplayLists.h"
#include "render/LensFlare.h"

// What a world draw reads: the meshes in model order, their textures, and the two options.
struct WorldView {
    const Model& world;
    const TextureTable& textures;
    const LensFlare* culling;   // meshes outside its frustum are skipped; null draws every mesh
    const DisplayLists* lists;  // replays each mesh's list instead of sending it; null sends it
    Vector4 eye;                // meshes are drawn nearest first from here
    bool occlusionTest;         // far meshes hidden behind nearer ones are skipped (with culling only)
    bool levels;                // meshes far enough off are drawn at a coarser level (DetailChoice)
};

// The three world draw paths: immediate mode, vertex arrays, buffer objects (which needs
// the buffers built). Water meshes are left to the water surface. The world is opaque, so
// the order does not change the picture: meshes go nearest first, and the depth test then
// rejects most of what lies behind before it is textured. With the occlusion test, the meshes
// near the eye go first; then the boxes of the far ones are tested against the depth of what
// the near ones drew, and a mesh whose box would not show is skipped; that cannot change the
// picture, since nothing inside a hidden box can show. Each returns the number of
// meshes it drew.
int drawWorldImmediate(const WorldView& view);
int drawWorldVertexArrays(const WorldView& view);
int drawWorldBufferObjects(const WorldView& view);

// The start flag at checkpoint 1 and the finish flag at the last checkpoint.
void drawFlags(const CheckpointList& course, const Model& startFlag, const Model& finishFlag,
               const TextureTable& textures);
