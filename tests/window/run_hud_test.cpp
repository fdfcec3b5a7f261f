// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>
#include <vector>
#include "harness/GameWindow.h"
#include "physics/ResetCar.h"

namespace {

using RunHudTest = GameWindow;

// Pixels in [x0, x1) x [y0, y1) for which `match` holds.
template <class Match>
int pixelsWhere(const std::vector<std::uint8_t>& frame, int x0, int y0, int x1, int y1, Match match)
{
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t* p = &frame[(static_cast<std::size_t>(y) * 1024 + x) * 3];
            count += match(p[0], p[1], p[2]) ? 1 : 0;
        }
    }
    return count;
}

// Carries the car through the checkpoints up to `last` in order, a step in each, and leaves it
// `ahead` units on along the line to the next.
void carryTo(App* app, int last, float ahead)
{
    Simulation& sim = *app->race.sim;
    const CheckpointList& course = sim.course();
    for (int i = 0; i <= last; ++i) {
        resetCar(sim.drive(), sim.physics(), course.positionAt(i), course.orientationAt(i));
        sim.step(StepInput{});
    }
    Vector4 along = course.positionAt(last + 1) - course.positionAt(last);
    along.normalize();
    Vector4 at = course.positionAt(last);
    at += along.scaled(ahead);
    resetCar(sim.drive(), sim.physics(), at, course.orientationAt(last));
}

TEST_F(RunHudTest, TheCountAndTheMapShowFromTheStartAndTheHairpinSignBeforeTheFirstHairpin)
{
    const auto white = [](int r, int g, int b) { return r == 255 && g == 255 && b == 255; };
    const auto red = [](int r, int g, int b) { return r > 100 && g < 60 && b < 60; };
    const auto yellow = [](int r, int g, int b) { return r == 255 && g == 217 && b == 26; };
    const auto carOnMap = [this, &yellow](const std::vector<std::uint8_t>& frame) {
        const physics::Vec3 car = app->race.sim->physics().chassis->pose().position;
        const MapPoint p = mapPoint(app->resources.courseMap, Vector4(car.x, car.y, car.z));
        return pixelsWhere(frame, static_cast<int>(p.x) - 8, static_cast<int>(p.y) - 8, static_cast<int>(p.x) + 9,
                           static_cast<int>(p.y) + 9, yellow);
    };

    const std::vector<std::uint8_t> start = drawAndReadFrame();
    EXPECT_GT(pixelsWhere(start, 850, 720, 1024, 768, white), 50);  // "CP 0/44"
    EXPECT_GT(carOnMap(start), 10);
    EXPECT_EQ(pixelsWhere(start, 456, 656, 568, 752, red), 0);     // no bend near yet

    // The first hairpin is the course's sharpest turn; its sign stands before it.
    const int hairpin = app->race.sim->course().sharpestTurn();
    carryTo(app, hairpin - 1, 30.0f);
    const std::vector<std::uint8_t> before = drawAndReadFrame();
    EXPECT_GT(pixelsWhere(before, 456, 656, 568, 752, red), 3000);
    EXPECT_GT(pixelsWhere(before, 456, 656, 568, 752, white), 300);  // the U-turn arrow
    EXPECT_GT(carOnMap(before), 10);
}

}  // namespace
