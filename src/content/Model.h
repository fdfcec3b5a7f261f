// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>
#include "content/Mesh.h"

// An array of meshes: the world and each of the two flags.
struct Model {
    std::vector<Mesh> meshes;
    int32_t count = 0;  // number of slots in meshes

    // Creates `slots` empty meshes; called once, before any mesh is filled.
    void allocate(int32_t slots);
};
