// SPDX-License-Identifier: GPL-3.0-or-later
#include <stdexcept>
#include <string>

#include "stage/StageDesign.h"

namespace world {

namespace {

const Stage& stageNamed(const char* name)
{
    const Stage* stage = findStage(name);
    if (!stage) throw std::logic_error(std::string("no stage called ") + name);
    return *stage;
}

// The alpine descent: a traverse west from the start with two short rises, a ladder of seven
// hairpins down the mountainside, the run straight down toward the lake with the water
// ahead, and a bend onto its west shore, where the stage finishes a few units above the water.
StageDesign alpine()
{
    constexpr double descent = -0.13;
    // Hairpins are eased: their inner edge, at 24 from the bend's centre instead of 32, is
    // a third steeper than the centre line.
    constexpr double hairpin = -0.08;
    constexpr double rise = 0.06;
    return {
        stageNamed("alpine"),
        {4000.0, 0.0, 0.0},
        33.15,
        {8.0, 10.5, 11.5},
        {straight(240, 0.0),     straight(220, -0.05),   arc(400, -25, -0.08),   straight(150, -0.11),
         arc(400, 25, descent),  straight(300, descent), arc(500, -20, descent), straight(300, descent),
         arc(500, 20, descent),  straight(100, rise),    straight(200, descent), arc(600, -14, descent),
         straight(100, rise),    arc(600, 14, descent),  straight(340, descent),
         arc(32, 165, hairpin),  straight(430, descent), arc(32, -150, hairpin), straight(430, descent),
         arc(32, 150, hairpin),  straight(430, descent), arc(32, -150, hairpin), straight(430, descent),
         arc(32, 150, hairpin),  straight(430, descent), arc(32, -150, hairpin), straight(430, descent),
         arc(32, 150, hairpin),  straight(430, descent), arc(400, 10, descent),  straight(1290, descent),
         straight(60, -0.06),    arc(90, -85, 0.0),      straight(300, 0.0)},
        0,
        {520.0, 900.0, 70.0, 0.0, 110.0, 300.0, SunValley{3960.0, 33.0, 40.0, 180.0}, 1800.0, 880.0},
        {0.75, 0.12, 520.0, 260.0},
        {{1150, 1}, {2050, -1}, {2550, 1}, {3650, -1}, {4350, -1}, {5100, 1}, {6050, -1}, {6950, 1}},
        {{0.16f, 0.33f, 0.66f, 1.0f},
         {0.70f, 0.78f, 0.88f, 1.0f},
         {1.0f, 0.70f, 0.42f, 1.0f},
         {0.26f, 0.30f, 0.28f, 1.0f},
         {0.36f, 0.42f, 0.52f, 1.0f},
         0.09f,
         0.55f,
         0.75f},
    };
}

// The forest: fast, long flowing bends through fir woods and meadows low in rolling hills,
// the road rising and falling over crests; no hairpins.
StageDesign forest()
{
    constexpr double up = 0.035, down = -0.04;
    return {
        stageNamed("forest"),
        {5500.0, 0.0, -1500.0},
        60.0,
        {8.0, 10.5, 11.5},
        {straight(300, 0.0),  arc(350, -35, up),  straight(250, up),  arc(300, 70, down),  straight(200, down),
         arc(260, -60, up),   straight(350, 0.0), arc(400, 45, down), straight(250, down), arc(220, 80, up),
         straight(300, up),   arc(300, -50, down), straight(400, down), arc(180, -70, 0.02), straight(250, 0.02),
         arc(350, 60, down),  straight(300, down), arc(250, -45, up), straight(300, up),   arc(400, 50, down),
         straight(350, down), arc(200, 75, up),   straight(250, up),  arc(300, -40, down), straight(300, down),
         arc(450, 30, 0.01),  straight(400, 0.01), arc(250, -55, down), straight(300, down), arc(300, 65, up),
         straight(200, 0.0),  arc(500, -30, -0.02), straight(300, -0.02)},
        7919,
        {190.0, 700.0, 35.0, 0.0, 400.0, 900.0, std::nullopt, 0.0, 0.0},
        {0.95, 0.3, 700.0, 600.0},
        {{900, 1}, {2300, -1}, {3900, 1}, {5600, -1}, {7400, 1}, {8600, -1}},
        {{0.30f, 0.46f, 0.68f, 1.0f},
         {0.80f, 0.84f, 0.80f, 1.0f},
         {1.0f, 0.80f, 0.50f, 1.0f},
         {0.16f, 0.26f, 0.14f, 1.0f},
         {0.22f, 0.34f, 0.24f, 1.0f},
         0.05f,
         0.45f,
         0.70f},
    };
}

// The high pass: a narrow road climbing a ladder of hairpins to a col above the tree line,
// along the ridge with the land falling away beside it, and down the far side over two more;
// snow and bare rock under a deep blue sky.
StageDesign pass()
{
    constexpr double climb = 0.045, hairpin = 0.02, down = -0.05;
    return {
        stageNamed("pass"),
        {4000.0, 0.0, -1200.0},
        420.0,
        {6.0, 8.0, 9.0},
        {straight(250, 0.0),   straight(200, 0.05),   arc(150, 40, climb),   straight(250, climb),
         arc(120, -60, climb), straight(200, climb),  arc(30, 160, hairpin), straight(320, climb),
         arc(30, -160, hairpin), straight(320, climb), arc(30, 160, hairpin), straight(320, climb),
         arc(30, -160, hairpin), straight(320, climb), arc(30, 160, hairpin), straight(300, climb),
         arc(90, -70, 0.04),   straight(200, 0.0),    arc(200, -35, 0.0),    straight(300, 0.0),
         arc(120, 60, -0.02),  straight(250, down),   arc(90, -80, down),    straight(300, down),
         arc(150, 70, down),   straight(250, down),   arc(30, -165, down),   straight(350, down),
         arc(30, 165, down),   straight(300, down),   arc(100, -45, down),   straight(250, -0.03),
         arc(200, 50, 0.0),    straight(250, 0.0)},
        104729,
        {620.0, 700.0, 90.0, 380.0, 0.0, 380.0, std::nullopt, 0.0, 0.0},
        {0.0, 0.0, 0.0, 0.0},
        {},
        {{0.05f, 0.16f, 0.50f, 1.0f},
         {0.62f, 0.74f, 0.92f, 1.0f},
         {1.0f, 0.86f, 0.66f, 1.0f},
         {0.78f, 0.80f, 0.84f, 1.0f},
         {0.86f, 0.89f, 0.95f, 1.0f},
         0.16f,
         0.70f,
         0.85f},
    };
}

} // namespace

const std::vector<StageDesign>& stageDesigns()
{
    static const std::vector<StageDesign> designs{alpine(), forest(), pass()};
    return designs;
}

} // namespace world
