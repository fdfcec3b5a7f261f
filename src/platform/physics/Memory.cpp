// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/physics/Memory.h"
#include <LinearMath/btAlignedAllocator.h>

namespace physics {

void* allocateMemory(size_t size)
{
    // Every block is 16-byte aligned and must be released through freeMemory.
    return btAlignedAlloc(size, 16);
}

void freeMemory(void* block)
{
    btAlignedFree(block);
}

}  // namespace physics
