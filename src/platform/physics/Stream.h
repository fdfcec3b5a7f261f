// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace physics {

// A byte stream that cooked meshes are written to and read back from. Every value travels
// as its raw in-memory bytes (little-endian here) with no header, length prefix or padding.
class Stream {
public:
    virtual ~Stream() = default;
    virtual uint8_t readByte() = 0;
    virtual uint16_t readWord() = 0;
    virtual uint32_t readDword() = 0;
    virtual float readFloat() = 0;
    virtual double readDouble() = 0;
    virtual void readBuffer(void* target, uint32_t size) = 0;
    virtual Stream& storeByte(uint8_t value) = 0;
    virtual Stream& storeWord(uint16_t value) = 0;
    virtual Stream& storeDword(uint32_t value) = 0;
    virtual Stream& storeFloat(float value) = 0;
    virtual Stream& storeDouble(double value) = 0;
    virtual Stream& storeBuffer(const void* source, uint32_t size) = 0;
};

}  // namespace physics
