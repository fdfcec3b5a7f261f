// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <algorithm>
#include "physics/Ground.h"
#include "physics/TestDrive.h"
#include "sim/SoundFeed.h"

namespace {

// A road 40 units wide along world x with a verge beside it (z from 20 to 400), flat.
Mesh roadStrip() { return gridMesh(40, 4, [](float u, float v) { return Vector4((u - 0.5f) * 2000.0f, 0.0f, (v - 0.5f) * 40.0f); }); }
Mesh verge() { return gridMesh(40, 8, [](float u, float v) { return Vector4((u - 0.5f) * 2000.0f, 0.0f, 20.0f + v * 380.0f); }); }

// What the car does, as its sounds read it from the simulation: wheels on the road or the
// verge, slip only when sliding, wall contact only at a wall.
TEST(SoundFeed, ReadsSurfaceSlipAndWallsFromTheSimulation)
{
    TestDrive car(roadStrip(), Vector4(0.0f, 0.5f, 0.0f));
    car.world.cookStaticMesh(verge());
    const PaceNotes notes;
    DrivingKeys keys;
    keys.forward = true;
    car.step(keys, 60 * 5);
    const CarSounds cruising = carSoundsOf(car.sim, notes, 1.0f);
    EXPECT_EQ(cruising.wheelsOnGround, 4);
    EXPECT_EQ(cruising.wheelsOffRoad, 0);
    EXPECT_LT(cruising.tyreSlip, 3.0f);
    EXPECT_GT(cruising.wheelSpin, 100.0f);
    EXPECT_GT(cruising.speed, 50.0f);
    EXPECT_EQ(cruising.wallContact, 0.0f);

    // The car heads along -x with its left at +z: a left turn takes it onto the verge.
    keys.left = true;
    int mostOff = 0;
    float mostSlip = 0.0f;
    for (int i = 0; i < 60 * 4; ++i) {
        car.step(keys);
        const CarSounds s = carSoundsOf(car.sim, notes, 1.0f);
        mostOff = std::max(mostOff, s.wheelsOffRoad);
        mostSlip = std::max(mostSlip, s.tyreSlip);
    }
    EXPECT_EQ(mostOff, 4) << "the verge was never reached";
    EXPECT_GT(mostSlip, 10.0f) << "a hard turn at speed without slip";
}

TEST(SoundFeed, AWallHitIsASpeedChange)
{
    TestDrive car(flatGround(), Vector4(0.0f, 0.5f, 0.0f));
    car.world.cookStaticMesh(gridMesh(4, 4, [](float u, float v) { return Vector4(-60.0f, v * 10.0f - 2.0f, (u - 0.5f) * 100.0f); }));
    DrivingKeys keys;
    keys.forward = true;
    float strongest = 0.0f;
    for (int i = 0; i < 60 * 4; ++i) {
        car.step(keys);
        strongest = std::max(strongest, carSoundsOf(car.sim, PaceNotes{}, 1.0f).wallContact);
    }
    // The car meets the wall at some 50 units a second and stops there.
    EXPECT_GT(strongest, 30.0f);
}

} // namespace
