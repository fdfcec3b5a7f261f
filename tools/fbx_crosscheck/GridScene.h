// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/fbx/OutputScene.h"

// A generated scene of wavy grid meshes in rotated and scaled groups, using
// every kind of data the writer offers: per-point and per-corner normals,
// indexed texture coordinates, colours, materials and textures.
fbx::OutputScene gridScene(int meshCount, int cellsPerSide);
