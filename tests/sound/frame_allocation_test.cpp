// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <cstdlib>
#include <new>
#include "WaveOutput.h"
#include "harness/DataFolder.h"
#include "physics/Ground.h"
#include "physics/TestDrive.h"
#include "sim/SoundFeed.h"
#include "sound/AudioDevice.h"
#include "sound/CarAudio.h"

namespace {

// Allocations this thread made while counting; the audio library's own threads are not ours.
thread_local bool counting = false;
thread_local long allocations = 0;

} // namespace

// GCC takes free() on what this operator new returned for a mismatch; malloc made it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    if (counting) ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { ::operator delete(p); }
#pragma GCC diagnostic pop

namespace {

// A drawn frame's sound update, the simulation read included, allocates nothing: driving, a
// hard turn with the tyres squealing, a pause and the resume after it.
TEST(SoundUpdate, AllocatesNothingAFrame)
{
    WaveOutput::file();
    useGameDataFolder();
    TestDrive car(flatGround(), Vector4(0.0f, 0.5f, 0.0f));
    AudioDevice device;
    ASSERT_EQ(device.open(), "");
    CarAudio audio;
    ASSERT_TRUE(audio.init(device.output()).empty());
    DrivingKeys keys;
    keys.forward = true;
    const PaceNotes notes;
    for (int frame = 0; frame < 600; ++frame) {
        keys.left = frame > 300;
        car.step(keys);
        counting = true;
        if (frame == 400) audio.pause();
        audio.update(carSoundsOf(car.sim, notes, 1.0f), 1.0f / 60.0f);
        counting = false;
    }
    EXPECT_EQ(allocations, 0);
}

} // namespace
