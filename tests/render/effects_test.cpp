// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <cmath>
#include "app/MotionBlur.h"
#include "render/Fog.h"
#include "render/Hud.h"
#include "render/Particles.h"
#include "render/Water.h"

namespace {

TEST(FogTest, DriftZeroKeepsTheDensityForTheWholePeriod)
{
    Fog fog;
    fog.density = 0.001f;
    fog.drift = 0;
    for (int frame = 0; frame < 599; ++frame) {
        fog.advance(60.0f);
    }
    EXPECT_EQ(fog.density, 0.001f);
    EXPECT_EQ(fog.drift, 0);
}

// Drift -5 for 300 frames of 1/60 s removes 5 × 5 / 20000 = 0.00125 at the rate checked below,
// more than the 0.001 there is, so the density must stop at zero instead of going negative.
TEST(FogTest, NegativeDriftStopsAtZero)
{
    Fog fog;
    fog.density = 0.001f;
    fog.drift = -5;
    for (int frame = 0; frame < 300; ++frame) {
        fog.advance(60.0f);
    }
    EXPECT_EQ(fog.density, 0.0f);
}

TEST(FogTest, ChangePerSecondDoesNotDependOnTheFrameRate)
{
    // Each rate runs for one simulated second, so the density should move by drift / 20000
    // whatever the frame length, here 3 / 20000 = 0.00015.
    for (float fps : {5.0f, 60.0f, 200.0f}) {
        Fog fog;
        fog.density = 0.001f;
        fog.drift = 3;
        for (int frame = 0; frame < static_cast<int>(fps); ++frame) {
            fog.advance(fps);
        }
        EXPECT_NEAR(fog.density, 0.001f + 3.0f / 20000.0f, 1e-6f) << fps << " fps";
    }
}

TEST(FogTest, NewDriftAfterTenSecondsRestartsThePeriodFromZero)
{
    Fog fog;
    fog.density = 1.0f;
    fog.drift = 0;
    fog.timer = 9.99f;
    // 9.99 s plus one frame of 1/20 s gives 10.04 s, past ten seconds, so a new drift in -5..3 is
    // drawn and the timer restarts at 0 rather than at 0.04.
    fog.advance(20.0f);  // 10.04 s: a new drift, the excess dropped
    EXPECT_EQ(fog.timer, 0.0f);
    EXPECT_GE(fog.drift, -5);
    EXPECT_LE(fog.drift, 3);
}

TEST(WaterTest, GridHoldsTwoWavePeriods)
{
    WaterSurface water;
    water.fill();
    // The first two components are the grid position, index / 5 - 4.5, and the third is the
    // height.
    EXPECT_FLOAT_EQ(water.grid[0][0][0], -4.5f);
    EXPECT_FLOAT_EQ(water.grid[89][0][0], 89 / 5.0f - 4.5f);
    EXPECT_FLOAT_EQ(water.grid[0][89][1], 89 / 5.0f - 4.5f);
    EXPECT_NEAR(water.grid[0][7][2], 0.0f, 1e-6f);
    // At 40 degrees per unit, a wave period is 9 units, or 45 indices, so index 45 is back at
    // phase zero and the 90 indices hold two periods.
    EXPECT_NEAR(water.grid[45][3][2], 0.0f, 1e-5f);
    EXPECT_NEAR(water.grid[11][3][2], std::sin(11 / 5.0 * 40 / 360 * 2 * M_PI) / 40, 1e-6);
    // A second fill does not reset the surface.
    water.grid[5][5][2] = 9.0f;
    water.fill();
    EXPECT_EQ(water.grid[5][5][2], 9.0f);
}

TEST(WaterTest, FortyFiveShiftsReturnTheStart)
{
    WaterSurface water;
    water.fill();
    WaterSurface start = water;
    // A shift moves every column one index down, and index 0 wraps round to 89.
    water.shiftWave();
    EXPECT_EQ(water.grid[0][4][2], start.grid[1][4][2]);
    EXPECT_EQ(water.grid[89][4][2], start.grid[0][4][2]);
    // 45 shifts in all make one full period, so the heights come back to the start within float
    // error.
    for (int shift = 1; shift < 45; ++shift) {
        water.shiftWave();
    }
    for (int i = 0; i < WaterSurface::size; ++i) {
        EXPECT_NEAR(water.grid[i][0][2], start.grid[i][0][2], 1e-6f) << i;
    }
}

TEST(WaterTest, WaveMovesInTheFirstFrameThatFindsTheIntervalPassed)
{
    WaterSurface water;
    water.fill();
    const float second = water.grid[1][0][2];
    for (int frame = 0; frame < 3; ++frame) {
        // The timer is compared before the frame's time is added, so the wave interval lies above
        // 0.04 s and at most 0.06 s.
        water.advance(50.0f);  // the tests see 0, 0.02 and 0.04
    }
    EXPECT_NE(water.grid[0][0][2], second);
    water.advance(50.0f);  // sees 0.06
    EXPECT_EQ(water.grid[0][0][2], second);
    EXPECT_FLOAT_EQ(water.waveTimer, 0.02f);  // restarted from 0, the excess dropped
}

TEST(ParticleTest, StartValues)
{
    ParticleSystem bubbles;
    setUpParticles(bubbles);
    EXPECT_EQ(bubbles.colors[11][1], 0.5f);
    EXPECT_EQ(bubbles.colors[11][2], 0.75f);
    for (const Particle& p : bubbles.particles) {
        EXPECT_TRUE(p.active);
        EXPECT_EQ(p.life, 1.0f);
        EXPECT_GE(p.fade, 0.003f);
        EXPECT_LE(p.fade, 0.1021f);
        EXPECT_EQ(p.color[0], 1.0f);
        EXPECT_EQ(p.color[1], 0.5f);
        EXPECT_EQ(p.gravity[1], 0.8f);
        EXPECT_GE(p.speed[0], -260.0f);
        EXPECT_LE(p.speed[0], 230.0f);
        EXPECT_EQ(p.position[0], 0.0f);
    }
}

TEST(ParticleTest, MovesAndIsRebornWhenItsLifeRunsOut)
{
    Particle p;
    p.active = true;
    p.life = 0.02f;
    p.fade = 0.036f;
    p.speed[1] = 100.0f;
    p.gravity[1] = 0.8f;
    const float blue[3] = {0.5f, 0.5f, 1.0f};
    moveParticle(p, blue);
    // One move adds speed / 1000 to position (100 gives 0.1), gravity to speed, and takes 0.012
    // from life.
    EXPECT_FLOAT_EQ(p.position[1], 0.1f);
    EXPECT_FLOAT_EQ(p.speed[1], 100.8f);
    EXPECT_FLOAT_EQ(p.life, 0.008f);
    moveParticle(p, blue);
    // Life 0.008 - 0.012 falls below zero, so the particle restarts with fresh random values and
    // the colour passed in.
    EXPECT_EQ(p.life, 1.0f);
    EXPECT_EQ(p.position[1], 0.0f);
    EXPECT_GE(p.fade, 0.001f);
    EXPECT_LE(p.fade, 0.1f);
    EXPECT_GE(p.speed[0], -32.0f);
    EXPECT_LE(p.speed[0], 27.0f);
    EXPECT_GE(p.speed[1], -10.0f);
    EXPECT_LE(p.speed[1], 49.0f);
    EXPECT_EQ(p.color[2], 1.0f);
    EXPECT_EQ(p.gravity[1], 0.8f);
}

TEST(SpeedometerTest, NeedleAngleLaw)
{
    // 118 degrees at rest, falling 131 / 12 per unit of absolute speed: 24 gives 118 - 262 = -144.
    EXPECT_FLOAT_EQ(needleAngle(0.0f), 118.0f);
    EXPECT_FLOAT_EQ(needleAngle(12.0f), -13.0f);
    EXPECT_FLOAT_EQ(needleAngle(-12.0f), -13.0f);
    EXPECT_FLOAT_EQ(needleAngle(24.0f), -144.0f);  // not limited
}

TEST(MotionBlurTest, AlphaRule)
{
    EXPECT_FALSE(motionBlurAlpha(0.0f, false));
    EXPECT_FALSE(motionBlurAlpha(3.0f, false));
    // The values fit speed / 10 + 0.05, capped at 0.9; none is returned at speed 3 or below, or
    // when the second argument is true.
    EXPECT_FLOAT_EQ(*motionBlurAlpha(3.1f, false), 0.36f);
    EXPECT_FLOAT_EQ(*motionBlurAlpha(5.0f, false), 0.55f);
    EXPECT_FLOAT_EQ(*motionBlurAlpha(20.0f, false), 0.9f);
    EXPECT_FALSE(motionBlurAlpha(20.0f, true));
}

}  // namespace
