// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/MemoryReadBuffer.h"
#include <cassert>
#include <cstring>

namespace {

// Copies sizeof(T) bytes at the cursor into a T in the machine's own byte order and moves the
// cursor past them, so every typed read is one readBuffer.
template <typename T>
T readValue(MemoryReadBuffer& buffer)
{
    T value;
    buffer.readBuffer(&value, sizeof value);
    return value;
}

}  // namespace

uint8_t MemoryReadBuffer::readByte()
{
    return readValue<uint8_t>(*this);
}

uint16_t MemoryReadBuffer::readWord()
{
    return readValue<uint16_t>(*this);
}

uint32_t MemoryReadBuffer::readDword()
{
    return readValue<uint32_t>(*this);
}

float MemoryReadBuffer::readFloat()
{
    return readValue<float>(*this);
}

double MemoryReadBuffer::readDouble()
{
    return readValue<double>(*this);
}

void MemoryReadBuffer::readBuffer(void* target, uint32_t size)
{
    // memcpy is skipped when size is 0, so a target with no room is never touched; the cursor
    // still moves by size, which is then nothing.
    if (size > 0) {
        std::memcpy(target, cursor, size);
    }
    cursor += size;
}

physics::Stream& MemoryReadBuffer::storeByte(uint8_t)
{
    // Where assert is active this stops the program; otherwise the value is ignored and the stream
    // is returned unchanged.
    assert(0);
    return *this;
}

physics::Stream& MemoryReadBuffer::storeWord(uint16_t)
{
    assert(0);
    return *this;
}

physics::Stream& MemoryReadBuffer::storeDword(uint32_t)
{
    assert(0);
    return *this;
}

physics::Stream& MemoryReadBuffer::storeFloat(float)
{
    assert(0);
    return *this;
}

physics::Stream& MemoryReadBuffer::storeDouble(double)
{
    assert(0);
    return *this;
}

physics::Stream& MemoryReadBuffer::storeBuffer(const void*, uint32_t)
{
    assert(0);
    return *this;
}
