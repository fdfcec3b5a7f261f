// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Depends on: content/Mesh. No GL.
#include <cstdint>
#include <vector>
#include "content/Mesh.h"

// How far apart two triangle lists over the mesh's vertices lie, sampled: the farthest any
// corner or middle of a triangle of either list lies from the nearest triangle of the other.
float surfaceDistance(const Mesh& mesh, const std::vector<int32_t>& a, const std::vector<int32_t>& b);
