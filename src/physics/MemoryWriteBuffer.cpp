// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/MemoryWriteBuffer.h"
#include <cassert>
#include <cstring>
#include "platform/physics/Memory.h"

// The block goes back to the engine's allocator, which made it; bytes is still null for a buffer
// that was never written.
MemoryWriteBuffer::~MemoryWriteBuffer()
{
    physics::freeMemory(bytes);
}

uint8_t MemoryWriteBuffer::readByte()
{
    // Where assert is active a read stops the program; otherwise it returns zero and leaves the
    // buffer as it was.
    assert(0);
    return 0;
}

uint16_t MemoryWriteBuffer::readWord()
{
    assert(0);
    return 0;
}

uint32_t MemoryWriteBuffer::readDword()
{
    assert(0);
    return 0;
}

float MemoryWriteBuffer::readFloat()
{
    assert(0);
    return 0.0f;
}

double MemoryWriteBuffer::readDouble()
{
    assert(0);
    return 0.0;
}

void MemoryWriteBuffer::readBuffer(void*, uint32_t)
{
    assert(0);
}

physics::Stream& MemoryWriteBuffer::storeByte(uint8_t value)
{
    // Every typed store goes through storeBuffer, in the machine's own byte order.
    return storeBuffer(&value, sizeof value);
}

physics::Stream& MemoryWriteBuffer::storeWord(uint16_t value)
{
    return storeBuffer(&value, sizeof value);
}

physics::Stream& MemoryWriteBuffer::storeDword(uint32_t value)
{
    return storeBuffer(&value, sizeof value);
}

physics::Stream& MemoryWriteBuffer::storeFloat(float value)
{
    return storeBuffer(&value, sizeof value);
}

physics::Stream& MemoryWriteBuffer::storeDouble(double value)
{
    return storeBuffer(&value, sizeof value);
}

physics::Stream& MemoryWriteBuffer::storeBuffer(const void* source, uint32_t size)
{
    // The block grows only when the store would not fit, to used + size + 4096. For example,
    // storing 10 bytes into an empty buffer gives capacity 4106, and later stores fit until the
    // spare bytes are used up.
    if (capacity < used + size) {
        capacity = used + size + 4096;
        auto* grown = static_cast<uint8_t*>(physics::allocateMemory(capacity));
        // The old contents are copied before the old block is freed; on the first growth there is
        // nothing to copy.
        if (bytes) {
            std::memcpy(grown, bytes, used);
            physics::freeMemory(bytes);
        }
        bytes = grown;
    }
    if (size > 0) {
        std::memcpy(bytes + used, source, size);
    }
    used += size;
    return *this;
}
