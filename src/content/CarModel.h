// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>
#include "content/Mesh.h"
#include "math/BoundingBox.h"
#include "math/Matrix4.h"
#include "math/Vector4.h"

// The car: its meshes (slots 1 to 4 are the wheels) and their bounds.
struct CarModel {
    Vector4 position;
    std::vector<Mesh> meshes;
    BoundingBox bounds;
    Matrix4 transform = Matrix4::identity();
    int32_t meshCount = 0;  // number of slots in meshes

    // Takes x, y, z of `start` (w keeps its value) and creates `slots` empty meshes.
    void init(const Vector4& start, int32_t slots);
};
