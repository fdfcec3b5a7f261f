// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <cmath>
#include <numbers>
#include "harness/DataFolder.h"
#include "sound/CarAudio.h"
#include "sound/CoDriver.h"
#include "sound/EngineSound.h"
#include "sound/Gearbox.h"

namespace {

// Axle speed (radians a second) at which the engine turns `rpm` in `gear`.
float spinFor(float rpm, int gear)
{
    return rpm / Gearbox::ratios[static_cast<std::size_t>(gear - 1)] * 2.0f * std::numbers::pi_v<float> / 60.0f;
}

// The gearbox as a car accelerating from rest, then slowing down, shows it: each row one
// steady wheel speed after the one before.
TEST(Gearbox, GearAndRevsAgainstSpeed)
{
    struct Row {
        float spin;      // radians a second
        float throttle;
        int gear;
        float rpm;       // expected, to the nearest 1 rpm; 0 to skip
    };
    const Row rows[] = {
        {0.0f, 0.0f, 0, Gearbox::idleRpm},                   // standing: neutral at idle
        {0.0f, 1.0f, 1, Gearbox::clutchRpm},                 // driving off: the clutch slips
        {spinFor(1000.0f, 1), 1.0f, 1, Gearbox::clutchRpm},  // still slipping under the clutch's revs
        {spinFor(4000.0f, 1), 1.0f, 1, 4000.0f},
        {spinFor(6200.0f, 1), 1.0f, 1, 6200.0f},             // just under the shift point
        {spinFor(6400.0f, 1), 1.0f, 2, 6400.0f * 8.6f / 12.5f},  // up to second
        {spinFor(6000.0f, 1), 1.0f, 2, 0.0f},                // a little slower: stays in second
        {spinFor(6400.0f, 2), 1.0f, 3, 0.0f},
        {spinFor(6400.0f, 3), 1.0f, 4, 0.0f},
        {spinFor(6400.0f, 4), 1.0f, 5, 0.0f},
        {spinFor(8000.0f, 5), 1.0f, 5, Gearbox::limiterRpm},  // top gear: held at the limiter
        {spinFor(3000.0f, 5), 0.0f, 5, 3000.0f},             // off throttle: the gear holds...
        {spinFor(2800.0f, 5), 0.0f, 4, 2800.0f * 5.1f / 4.0f},  // ...until the revs fall under the downshift point
        {spinFor(1000.0f, 2), 0.0f, 1, 0.0f},                // slowing down, back to first
        {0.0f, 0.0f, 0, Gearbox::idleRpm},                   // stopped: neutral
        {-10.0f, 1.0f, -1, 0.0f},                            // rolling backwards: reverse
    };
    Gearbox box;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "spin " << row.spin << " throttle " << row.throttle);
        const EngineState& state = box.update(row.spin, row.throttle);
        EXPECT_EQ(state.gear, row.gear);
        if (row.rpm > 0.0f) {
            EXPECT_NEAR(state.rpm, row.rpm, 1.0f);
        }
        EXPECT_GE(state.rpm, Gearbox::idleRpm);
        EXPECT_LE(state.rpm, Gearbox::limiterRpm);
    }
}

// Every upshift lands well above the downshift point, so the box never hunts between two gears.
TEST(Gearbox, ShiftPointsLeaveRoomBetweenThem)
{
    for (std::size_t g = 0; g + 1 < Gearbox::ratios.size(); ++g) {
        const float after = Gearbox::upshiftRpm * Gearbox::ratios[g + 1] / Gearbox::ratios[g];
        EXPECT_GT(after, Gearbox::downshiftRpm + 500.0f) << "shift from gear " << g + 1;
    }
}

// At a recording's own speed only it sounds, unpitched; between two, both, each pitched from
// its own speed and never far from it, with the loudness held across the fade.
TEST(EngineMix, CrossFadesTheTwoNearestRecordings)
{
    const auto& speeds = soundFiles::engineSpeeds;
    constexpr std::size_t n = EngineSound::count;
    for (float rpm = 900.0f; rpm <= 7500.0f; rpm += 37.0f) {
        const EngineSound::Mix mix = EngineSound::mixFor(rpm, 1.0f);
        float power = 0.0f;
        int sounding = 0;
        for (std::size_t i = 0; i < n; ++i) {
            EXPECT_EQ(mix.gain[i + n], 0.0f) << "off-throttle recording at full throttle";
            if (mix.gain[i] <= 1e-4f) continue;
            ++sounding;
            power += mix.gain[i] * mix.gain[i];
            EXPECT_NEAR(mix.pitch[i], rpm / static_cast<float>(speeds[i]), 1e-4f);
            EXPECT_GT(mix.pitch[i], 0.59f) << rpm;
            EXPECT_LT(mix.pitch[i], 1.67f) << rpm;
        }
        EXPECT_GE(sounding, 1);
        EXPECT_LE(sounding, 2);
        EXPECT_NEAR(power, 1.0f, 1e-3f) << rpm;
    }
    const EngineSound::Mix at = EngineSound::mixFor(4500.0f, 0.0f);
    EXPECT_NEAR(at.gain[4 + n], 1.0f, 1e-4f);
    EXPECT_NEAR(at.pitch[4 + n], 1.0f, 1e-6f);
    const EngineSound::Mix half = EngineSound::mixFor(4500.0f, 0.5f);
    EXPECT_NEAR(half.gain[4] * half.gain[4] + half.gain[4 + n] * half.gain[4 + n], 1.0f, 1e-3f);
}

TEST(CoDriver, CallsBendsInARallyDriversWords)
{
    // Word numbers into soundFiles::words.
    constexpr int left = 0, right = 1, two = 3, five = 6, hairpin = 8, into = 9;
    struct Case {
        BendCall call;
        bool into;
        BendCall then;
        std::array<int, 6> words;
    };
    const Case cases[] = {
        {{true, 5}, false, {}, {left, five, -1, -1, -1, -1}},
        {{false, 0}, false, {}, {right, hairpin, -1, -1, -1, -1}},
        {{true, 2}, true, {false, 0}, {left, two, into, right, hairpin, -1}},
    };
    for (const Case& c : cases) {
        CarSounds sounds;
        sounds.callNumber = 0;
        sounds.call = c.call;
        sounds.into = c.into;
        sounds.then = c.then;
        EXPECT_EQ(CoDriver::wordsFor(sounds), c.words);
    }
}

// Tyres are quiet without slip, gravel only off the road, wind only at speed, the scrape only
// against a wall; the engine is louder on throttle.
TEST(CarLevels, EachEffectAnswersOnlyItsCause)
{
    CarSounds straight;
    straight.speed = 60.0f;
    straight.tyreSlip = 1.0f;
    straight.wheelsOnGround = 4;
    const CarAudio::Levels cruise = CarAudio::levelsFor(straight, 1.0f);
    EXPECT_EQ(cruise.tyres, 0.0f);
    EXPECT_EQ(cruise.gravel, 0.0f);
    EXPECT_EQ(cruise.scrape, 0.0f);
    EXPECT_GT(cruise.wind, 0.2f);
    EXPECT_GT(cruise.engine, CarAudio::levelsFor(straight, 0.0f).engine);

    CarSounds sliding = straight;
    sliding.tyreSlip = 40.0f;
    sliding.wheelsOffRoad = 2;
    sliding.wallContact = 2.0f;
    const CarAudio::Levels rough = CarAudio::levelsFor(sliding, 1.0f);
    EXPECT_EQ(rough.tyres, 1.0f);
    EXPECT_NEAR(rough.gravel, 0.5f, 1e-6f);
    EXPECT_GT(rough.scrape, 0.5f);

    CarSounds standing;
    const CarAudio::Levels still = CarAudio::levelsFor(standing, 0.0f);
    EXPECT_EQ(still.wind + still.tyres + still.gravel + still.scrape, 0.0f);
}

} // namespace

namespace {

// The sign shows a bend that runs into a hairpin, then the hairpin, then the next bend while
// that call is still being read: the hairpin is not called again, and the next call begins only
// once every word of the first has been said, each word taking its own length.
TEST(CoDriver, CallsQueueAndNeverTalkOverEachOther)
{
    useGameDataFolder();
    CoDriver coDriver;
    std::vector<std::string> notices;
    coDriver.load(nullptr, notices);
    ASSERT_TRUE(notices.empty()) << notices.front();
    CarSounds into;  // "left three into right hairpin": five words of a third of a second or more
    into.callNumber = 3;
    into.call = BendCall{true, 3};
    into.into = true;
    into.then = BendCall{false, 0};
    CarSounds hairpin;
    hairpin.callNumber = 4;
    hairpin.call = into.then;
    CarSounds next;
    next.callNumber = 5;
    next.call = BendCall{true, 6};
    double nextBegan = -1.0;
    for (int frame = 0; frame < 600 && nextBegan < 0.0; ++frame) {
        coDriver.listen(frame < 20 ? into : (frame < 40 ? hairpin : next));
        coDriver.speak(1.0f / 60.0f, 1.0f);
        EXPECT_NE(coDriver.lastCallBegun(), 4);
        if (coDriver.lastCallBegun() == 5) nextBegan = frame / 60.0;
    }
    EXPECT_GT(nextBegan, 5 * 0.3);
    EXPECT_LT(nextBegan, 5 * 0.8);
}

} // namespace
