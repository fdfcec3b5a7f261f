// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/CarModel.h"

// Copies only x, y and z into position, so position's w keeps the value it held before.
void CarModel::init(const Vector4& start, int32_t slots)
{
    position.x = start.x;
    position.y = start.y;
    position.z = start.z;
    // Any meshes held before are dropped; meshCount mirrors the vector's new size.
    meshes.assign(static_cast<std::size_t>(slots), Mesh{});
    meshCount = slots;
    transform = Matrix4::identity();
}
