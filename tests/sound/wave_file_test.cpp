// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include "sound/WaveFile.h"

namespace {

// Five samples at 22050 Hz, including both 16-bit extremes, so a round trip also checks the sign
// and the full range of the sample encoding.
WaveSound shortSound()
{
    WaveSound sound;
    sound.rate = 22050;
    sound.samples = {0, 1200, -32768, 32767, -5};
    return sound;
}

TEST(WaveFile, WhatIsWrittenReadsBackTheSame)
{
    const WaveSound sound = shortSound();
    WaveSound read;
    // parseWave returns an empty string on success, so the encoded bytes must parse back with no
    // error.
    ASSERT_EQ(parseWave("x.wav", encodeWave(sound), read), "");
    EXPECT_EQ(read.rate, sound.rate);
    EXPECT_EQ(read.samples, sound.samples);
}

// Each damage gives one line naming the file and the fault, and an empty sound.
TEST(WaveFile, ADamagedFileIsNamedWithItsFault)
{
    const std::string good = encodeWave(shortSound());
    // Takes the bytes by value, so each case damages its own copy of the good file and leaves it
    // intact.
    auto at = [](std::string bytes, std::size_t offset, char value) {
        bytes[offset] = value;
        return bytes;
    };
    struct Case {
        std::string bytes;
        const char* fault;
    };
    // The offsets follow the canonical 44-byte WAVE header: format at 20, channels at 22, rate at
    // 24, bits at 34, data size at 40. Zeroing byte 25 turns the rate 22050 (0x5622) into 0x22,
    // which is 34.
    const Case cases[] = {
        {"", "it is empty"},
        {"this is not a sound file at all", "it is not a WAVE file"},
        {good.substr(0, good.size() - 3), "it is truncated"},
        {good.substr(0, 36), "it has no sound data"},
        {at(good, 20, 3), "it is not plain PCM"},
        {at(good, 22, 2), "it is not mono"},
        {at(good, 34, 8), "its samples are not 16-bit"},
        {at(good, 25, 0), "its sample rate"},
        {at(good, 43, '\x7f'), "it is truncated"},  // a data size of 2 GiB in a small file
    };
    for (const Case& c : cases) {
        // Starts filled with samples, so the check below proves that a failing parse empties the
        // sound.
        WaveSound read = shortSound();
        const std::string error = parseWave("sounds/car/tyres.wav", c.bytes, read);
        EXPECT_EQ(error.rfind("sound file sounds/car/tyres.wav: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
        EXPECT_TRUE(read.samples.empty());
    }
    WaveSound missing;
    EXPECT_EQ(readWave("/no/such/folder/engine.wav", missing), "sound file /no/such/folder/engine.wav: it cannot be opened");
}

} // namespace
