// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include "platform/physics/Stream.h"

// Reads values back from a block it does not own, from its start onward. It knows no end:
// its user must read no more than the block holds. Storing into it is a programming error.
class MemoryReadBuffer : public physics::Stream {
public:
    explicit MemoryReadBuffer(const uint8_t* block) : cursor(block) {}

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

    const uint8_t* cursor;  // the next byte to read
};
