// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/Model.h"

void Model::allocate(int32_t slots)
{
    // Discards any meshes already held; count tracks the vector's size.
    meshes.assign(static_cast<std::size_t>(slots), Mesh{});
    count = slots;
}
