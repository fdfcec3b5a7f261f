// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <cstring>
#include "physics/MemoryReadBuffer.h"
#include "physics/MemoryWriteBuffer.h"

TEST(MemoryWriteBuffer, GrowsBy4096SpareBytesAndKeepsWhatItHolds)
{
    MemoryWriteBuffer buffer;
    EXPECT_EQ(buffer.used, 0u);
    EXPECT_EQ(buffer.capacity, 0u);
    EXPECT_EQ(buffer.bytes, nullptr);

    const uint8_t first[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // 10 bytes need 10 plus 4096 spare, so the capacity is 4106.
    buffer.storeBuffer(first, sizeof first);
    EXPECT_EQ(buffer.capacity, 4106u);
    EXPECT_EQ(buffer.used, 10u);

    std::vector<uint8_t> more(5000, 0xab);
    // The total of 5010 exceeds 4106, so the buffer grows to 5010 + 4096 = 9106, and the first 10
    // bytes survive the move.
    buffer.storeBuffer(more.data(), uint32_t(more.size()));
    EXPECT_EQ(buffer.capacity, 9106u);
    EXPECT_EQ(buffer.used, 5010u);
    EXPECT_EQ(std::memcmp(buffer.bytes, first, sizeof first), 0);
    EXPECT_EQ(buffer.bytes[5009], 0xab);
}

TEST(MemoryWriteBuffer, StoresWordsLeastSignificantByteFirst)
{
    MemoryWriteBuffer buffer;
    // The four bytes read back as 0x44, 0x33, 0x22, 0x11: least significant first.
    buffer.storeDword(0x11223344u);
    MemoryReadBuffer reader(buffer.bytes);
    EXPECT_EQ(reader.readByte(), 0x44);
    EXPECT_EQ(reader.readByte(), 0x33);
    EXPECT_EQ(reader.readByte(), 0x22);
    EXPECT_EQ(reader.readByte(), 0x11);
}

TEST(MemoryReadBuffer, ReturnsStoredValuesInStoreOrderWithoutPadding)
{
    MemoryWriteBuffer buffer;
    const char text[3] = {'a', 'b', 'c'};
    // Each store returns the buffer, so calls chain. The sizes 1 + 8 + 2 + 4 + 3 + 4 = 22 sit back
    // to back with no alignment padding.
    buffer.storeByte(7).storeDouble(-2.5).storeWord(0xbeef).storeFloat(1.25f).storeBuffer(text, 3).storeDword(42);
    EXPECT_EQ(buffer.used, 1u + 8 + 2 + 4 + 3 + 4);

    MemoryReadBuffer reader(buffer.bytes);
    EXPECT_EQ(reader.readByte(), 7);
    EXPECT_EQ(reader.readDouble(), -2.5);
    EXPECT_EQ(reader.readWord(), 0xbeef);
    EXPECT_EQ(reader.readFloat(), 1.25f);
    char back[3];
    reader.readBuffer(back, 3);
    EXPECT_EQ(std::memcmp(back, text, 3), 0);
    EXPECT_EQ(reader.readDword(), 42u);
    // After reading everything back, the cursor points just past the last used byte.
    EXPECT_EQ(reader.cursor, buffer.bytes + buffer.used);
}
