// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include "platform/physics/Stream.h"

// A growable in-memory stream that cooked meshes are written into. Each growth leaves
// 4096 spare bytes beyond the store that caused it. Reading from it is a programming error.
class MemoryWriteBuffer : public physics::Stream {
public:
    MemoryWriteBuffer() = default;
    ~MemoryWriteBuffer() override;
    MemoryWriteBuffer(const MemoryWriteBuffer&) = delete;
    MemoryWriteBuffer& operator=(const MemoryWriteBuffer&) = delete;

    uint8_t readByte() override;
    uint16_t readWord() override;
    uint32_t readDword() override;
    float readFloat() override;
    double readDouble() override;
    void readBuffer(void* target, uint32_t size) override;
    Stream& storeByte(uint8_t value) override;
    Stream& storeWord(uint16_t value) override;
    Stream& storeDword(uint32_t value) override;
    Stream& storeFloat(float value) override;
    Stream& storeDouble(double value) override;
    Stream& storeBuffer(const void* source, uint32_t size) override;

    uint32_t used = 0;
    uint32_t capacity = 0;
    uint8_t* bytes = nullptr;  // from the engine's allocator; null while empty
};
