// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>

namespace physics {

// The engine's allocator, for blocks the engine and its streams hand around.
void* allocateMemory(size_t size);
void freeMemory(void* block);

}  // namespace physics
