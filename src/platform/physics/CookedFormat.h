// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace physics {

// A cooked mesh: this tag, vertex count, triangle count, three floats per point, three
// 32-bit indices per triangle, the byte size of the collision tree, then the tree itself.
constexpr uint32_t cookedMeshTag = 0x4d584452;  // "RDXM"

}  // namespace physics
