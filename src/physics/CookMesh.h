// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "content/Mesh.h"
#include "platform/physics/Cooking.h"
#include "platform/physics/Engine.h"

// The mesh's positions (16-byte stride) and whole triangles (indexCount / 3 of them) as
// the cooker takes them; counts larger than the arrays are cut to what the arrays hold.
physics::TriangleMeshDesc meshDesc(const Mesh& mesh);

// Cooks the mesh's triangles in memory and loads the cooked bytes back into the engine, which
// keeps them. Null when the mesh is refused (no triangles, or an index naming no vertex).
physics::TriangleMesh* cookMesh(physics::Engine& engine, const Mesh& mesh);

// The cooked mesh placed as a static body at the world origin; null when the mesh is refused:
// that mesh then has no collision.
physics::Body* cookMeshActor(physics::Engine& engine, physics::Scene& scene, const Mesh& mesh);
