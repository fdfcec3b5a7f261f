// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Depends on: platform/simplify (the simplifier), content/SurfaceDistance. No GL.
#include <cstddef>
#include "content/Model.h"

// The errors, in world units, the coarser levels of a mesh are made within: each twice the one
// before, from the finest worth a list of its own up to the coarsest a view inside the far
// plane can use at a pixel's error.
constexpr float finestLevelError = 0.125f;
constexpr int levelErrorSteps = 6;

// Meshes of more triangles get no levels: in the worlds made so far those are the road and the
// walls along it, which stretch along the course and so always lie near the eye (and measuring
// their levels would cost the scene import seconds).
constexpr std::size_t mostLevelledTriangles = 2048;

// A level is kept only when it drops at least this share of the triangles of the one before.
constexpr float levelShrink = 0.75f;

// Fills `mesh.levels` from its full triangle list: for each error, the fewest triangles the
// simplifier finds within it, each level's error the larger of the simplifier's and the
// measured distance between the two surfaces, with the mesh's open edges (its borders with the meshes around
// it and its texture and crease seams) kept as they are, so that neighbours at other levels
// meet without cracks.
void makeDetailLevels(Mesh& mesh);

// Every mesh's levels.
void makeDetailLevels(Model& world);
