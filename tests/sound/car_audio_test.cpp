// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include "WaveOutput.h"
#include "bad_input/ScratchFolder.h"
#include "harness/DataFolder.h"
#include "physics/Ground.h"
#include "physics/TestDrive.h"
#include "sim/SoundFeed.h"
#include "sound/AudioDevice.h"
#include "sound/CarAudio.h"
#include "sound/SoundFiles.h"

namespace {

using Clock = std::chrono::steady_clock;

// The gear a frame ended in, at its output second.
struct GearAt {
    double seconds;
    int gear;
};

// The car on flat ground heard through the wave back end, one step a frame at 60 frames a
// second of wall time, as the game feeds it.
class HeardCar : public ::testing::Test {
protected:
    void SetUp() override
    {
        WaveOutput::file();
        useGameDataFolder();
    }

    // Opens the output and starts the clock the output's samples are timed by.
    void open()
    {
        start = Clock::now();
        ASSERT_EQ(device.open(), "");
        for (const std::string& notice : audio.init(device.output())) ADD_FAILURE() << notice;
        frame = 0;
    }

    // Drives `seconds` of frames with `keys`, each fed to the audio in real time.
    void drive(const DrivingKeys& keys, double seconds)
    {
        const long frames = std::lround(seconds * 60.0);
        for (long i = 0; i < frames; ++i) {
            car.step(keys);
            audio.update(carSoundsOf(car.sim, notes, keys.forward ? 1.0f : 0.0f), 1.0f / 60.0f);
            gears.push_back({WaveOutput::writtenSeconds(), audio.engine().gear});
            ++frame;
            std::this_thread::sleep_until(start + std::chrono::microseconds(frame * 1000000 / 60));
        }
    }

    // Closes the output and returns what it played.
    std::vector<std::int16_t> heard()
    {
        audio.close();
        device.close();
        return WaveOutput::samples();
    }

    TestDrive car{flatGround(), Vector4(0.0f, 3.0f, 0.0f)};
    PaceNotes notes;
    AudioDevice device;
    CarAudio audio;
    Clock::time_point start;
    long frame = 0;
    std::vector<GearAt> gears;
};

// When the gear of the recorded frames changes from `from` to the next, in output seconds.
double shiftTime(const std::vector<GearAt>& gears, int from)
{
    for (std::size_t i = 1; i < gears.size(); ++i) {
        if (gears[i - 1].gear == from && gears[i].gear == from + 1) return gears[i].seconds;
    }
    return -1.0;
}

// Flat out from rest: the engine's firing note (its strongest, 50 to 400 Hz) climbs through
// first gear and drops when second goes in.
TEST_F(HeardCar, EnginePitchRisesWithinAGearAndFallsAtAnUpshift)
{
    open();
    DrivingKeys keys;
    keys.forward = true;
    drive(keys, 3.0);
    const std::vector<std::int16_t> s = heard();
    const double shift = shiftTime(gears, 1);
    ASSERT_GT(shift, 1.0) << "no shift to second within three seconds";
    const double early = peakFrequency(s, shift - 0.7, 50.0, 400.0);
    const double late = peakFrequency(s, shift - 0.12, 50.0, 400.0);
    const double after = peakFrequency(s, shift + 0.08, 50.0, 400.0);
    std::printf("firing note %.0f Hz, %.0f Hz before the shift at %.2f s, %.0f Hz after\n", early, late, shift, after);
    EXPECT_GT(late, early * 1.2);
    EXPECT_LT(after, late * 0.9);  // 0.69 at once, but the revs climb again within the window
}

// At speed, a hard turn makes the tyres squeal (their tones lie between 950 and 1700 Hz);
// the same speed straight on does not.
TEST_F(HeardCar, AHardTurnAtSpeedAddsTyreSoundAStraightRunDoesNot)
{
    DrivingKeys keys;
    keys.forward = true;
    car.step(keys, 60 * 6);  // up to speed before listening, faster than real time
    open();
    drive(keys, 1.0);
    keys.left = true;
    drive(keys, 2.0);
    const std::vector<std::int16_t> s = heard();
    const double straight = bandAmplitude(s, 0.5, 1000.0, 1080.0);
    const double turning = bandAmplitude(s, 2.5, 1000.0, 1080.0);
    std::printf("tyre band straight %.3g, turning %.3g\n", straight, turning);
    EXPECT_GT(turning, 3.0 * straight);
}

// Loudness of each 20 ms of `s`.
std::vector<double> blockLevels(const std::vector<std::int16_t>& s)
{
    std::vector<double> levels;
    for (double t = 0.0; (t + 0.02) * WaveOutput::rate <= double(s.size()); t += 0.02) {
        levels.push_back(levelBetween(s, t, t + 0.02));
    }
    return levels;
}

// Sudden rises in loudness after the first half second: a block at least 1.4 times as loud as
// the loudest of the 100 ms before it (an engine's own beat stays well under that), at most
// one in 100 ms.
int onsets(const std::vector<double>& levels)
{
    int count = 0;
    for (std::size_t i = 25; i < levels.size(); ++i) {
        const double before = *std::max_element(levels.begin() + static_cast<std::ptrdiff_t>(i) - 5,
                                                levels.begin() + static_cast<std::ptrdiff_t>(i));
        if (levels[i] > 1.4 * before) {
            ++count;
            i += 5;  // one onset may rise over two blocks
        }
    }
    return count;
}

// Driven into a wall at full throttle and held against it: one bang, though the car touches
// the wall again as it rocks back.
TEST_F(HeardCar, OneWallHitGivesOneImpact)
{
    car.world.cookStaticMesh(gridMesh(4, 4, [](float u, float v) {
        return Vector4(-60.0f, v * 10.0f - 2.0f, (u - 0.5f) * 100.0f);
    }));
    car.step(DrivingKeys{}, 60);  // settled on the ground
    open();
    DrivingKeys keys;
    keys.forward = true;
    drive(keys, 4.0);  // the wall is hit after 2.8 s and pushed against from then on
    EXPECT_EQ(onsets(blockLevels(heard())), 1);
}

// Dropped from a height onto flat ground: one bang as it lands, though the wheels bounce.
TEST_F(HeardCar, AHardLandingGivesOneImpact)
{
    car.step(DrivingKeys{}, 60);  // settled on the ground
    car.world.chassis->setPosition(physics::Vec3{0.0f, 30.0f, 0.0f});
    car.world.chassis->setLinearVelocity(physics::Vec3{});
    open();
    drive(DrivingKeys{}, 4.0);  // lands after about 2.4 s
    EXPECT_EQ(onsets(blockLevels(heard())), 1);
}

// Pause silences every sound within a tenth of a second; the next frame brings them back.
TEST_F(HeardCar, PauseBringsSilenceAtOnce)
{
    open();
    DrivingKeys keys;
    keys.forward = true;
    drive(keys, 1.5);
    audio.pause();
    const double paused = WaveOutput::writtenSeconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const double resumed = WaveOutput::writtenSeconds();
    frame += 30;  // the frames go on from now
    drive(keys, 0.5);
    const std::vector<std::int16_t> s = heard();
    EXPECT_GT(levelBetween(s, paused - 0.3, paused), 1000.0);
    EXPECT_LT(levelBetween(s, paused + 0.1, resumed), 1.0);
    EXPECT_GT(levelBetween(s, resumed + 0.15, resumed + 0.4), 1000.0);
}

// The effects' volume scales every effect: at 0 the car drives on in silence.
TEST_F(HeardCar, EffectsVolumeZeroIsSilent)
{
    open();
    audio.setEffectsVolume(0);
    DrivingKeys keys;
    keys.forward = true;
    drive(keys, 1.0);
    EXPECT_LT(levelBetween(heard(), 0.1, 0.9), 1.0);
}

} // namespace

namespace {

// Sound files missing or damaged: one line each naming the file, that sound silent, the rest
// heard and the car driven on.
TEST(BadSoundFiles, EachIsNamedInOneLineAndTheRestIsHeard)
{
    WaveOutput::file();
    ScratchFolder folder;
    const std::string good = ScratchFolder::original(soundFiles::impact);
    ScratchFolder::remove(soundFiles::tyres);
    ScratchFolder::write(soundFiles::engine(3300, true), "");
    ScratchFolder::write(soundFiles::word("left"), "not a sound but some text");
    ScratchFolder::write(soundFiles::impact, good.substr(0, good.size() / 2));
    const std::vector<std::pair<std::string, std::string>> expected{
        {soundFiles::engine(3300, true), "it is empty"},
        {soundFiles::tyres, "it cannot be opened"},
        {soundFiles::impact, "it is truncated (a chunk runs past its end)"},
        {soundFiles::word("left"), "it is not a WAVE file"},
    };
    TestDrive car(flatGround(), Vector4(0.0f, 0.5f, 0.0f));
    std::vector<std::string> notices;
    {
        AudioDevice device;
        ASSERT_EQ(device.open(), "");
        CarAudio audio;
        notices = audio.init(device.output());
        DrivingKeys keys;
        keys.forward = true;
        keys.left = true;
        for (int frame = 0; frame < 60; ++frame) {
            car.step(keys);
            audio.update(carSoundsOf(car.sim, PaceNotes{}, 1.0f), 1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
    }
    ASSERT_EQ(notices.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(notices[i], "sound file " + expected[i].first + ": " + expected[i].second + "; that sound stays silent");
    }
    const std::vector<std::int16_t> s = WaveOutput::samples();
    EXPECT_GT(levelBetween(s, 0.5, 0.9), 1000.0) << "the engine went silent too";
}

} // namespace
