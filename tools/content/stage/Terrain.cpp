// SPDX-License-Identifier: GPL-3.0-or-later
#include "stage/Terrain.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "random/Noise.h"
#include "stage/Lake.h"

namespace world {

namespace {

double smoothstep(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

constexpr double formationCore = 18.0; // ground held just below the road this far out
constexpr double blendReach = 110.0;   // and blended into the land by here
constexpr double formationDepth = 1.0;

// How much a point lies on the open slope from the lake up to `look`'s view of it, down which
// the road runs, free of peaks so that the water shows ahead on the way down: 1 on its axis,
// 0 off to the sides and beyond.
double openSlope(const Lake& lake, const LandLook& look, double x, double z)
{
    const double bearing = std::atan2(look.lakeViewZ - lake.centreZ, look.lakeViewX - lake.centreX);
    const double off = std::abs(std::remainder(std::atan2(z - lake.centreZ, x - lake.centreX) - bearing,
                                               2.0 * std::numbers::pi));
    const double reach = std::hypot(x - lake.centreX, z - lake.centreZ);
    return (1.0 - smoothstep(0.45, 1.0, off)) * (1.0 - smoothstep(2000.0, 2800.0, reach));
}

// The highest the ground may stand at (x, z) in `valley`.
double sunValleyCap(const SunValley& valley, double x, double z)
{
    if (x > valley.startX) return 1e9;
    const double sightLine = valley.eyeHeight * std::max(x, 0.0) / valley.startX;
    return sightLine - 12.0 + 0.5 * std::max(0.0, std::abs(z - valley.axisZ) - valley.halfWidth);
}

} // namespace

double Terrain::Field::at(double x, double z) const
{
    const double fx = std::clamp((x - minX) / fieldStep, 0.0, fieldCount - 1.001);
    const double fz = std::clamp((z - minZ) / fieldStep, 0.0, fieldCount - 1.001);
    const int i = static_cast<int>(fx), j = static_cast<int>(fz);
    const double u = fx - i, v = fz - j;
    auto f = [&](int a, int b) { return values[static_cast<std::size_t>(b) * fieldCount + a]; };
    return (f(i, j) * (1 - u) + f(i + 1, j) * u) * (1 - v) + (f(i, j + 1) * (1 - u) + f(i + 1, j + 1) * u) * v;
}

Terrain::Terrain(const StageDesign& design, const Course& course) : design_(design), course_(course), index_(course)
{
    std::vector<const RoadSample*> sparse;
    for (std::size_t i = 0; i < course.samples.size(); i += 5) sparse.push_back(&course.samples[i]);
    for (int j = 0; j < fieldCount; ++j) {
        for (int i = 0; i < fieldCount; ++i) {
            const double x = minX + i * fieldStep, z = minZ + j * fieldStep;
            double weighted = 0.0, weights = 0.0, nearest = 1e9;
            for (const RoadSample* s : sparse) {
                const double d2 = (s->centre.x - x) * (s->centre.x - x) + (s->centre.z - z) * (s->centre.z - z);
                // Falling off with the fourth power, the nearest stretches of road set the level:
                // the land between the legs of the hairpins slopes from one to the next.
                const double w = 1.0 / ((d2 + 150.0 * 150.0) * (d2 + 150.0 * 150.0));
                weighted += w * s->centre.y;
                weights += w;
                nearest = std::min(nearest, d2);
            }
            roadLevel_.values.push_back(weighted / weights);
            roadDistance_.values.push_back(std::sqrt(nearest));
        }
    }
}

double Terrain::roadDistance(double x, double z) const { return roadDistance_.at(x, z); }

double Terrain::natural(double x, double z) const
{
    const LandLook& look = design_.land;
    const std::uint32_t seed = design_.seed;
    const double far = roadDistance_.at(x, z);
    const double rise = smoothstep(150.0, 1600.0, far);
    // Ridged noise gives the peaks sharp crests.
    const double ridges = 1.0 - std::abs(fractalNoise(x, z, look.ridgeScale, 4, 11 + seed));
    const double open = design_.stage.lake ? 1.0 - openSlope(lakeOf(design_.stage), look, x, z) : 1.0;
    const double mountains = look.mountainHeight * rise * (0.35 + 0.65 * ridges * ridges) * open;
    const double relief = fractalNoise(x, z, 260.0, 5, 23 + seed) * (6.0 + look.reliefHeight * smoothstep(0.0, 900.0, far));
    const double land = roadLevel_.at(x, z) - 4.0 + mountains + relief - dropBelow(x, z, far);
    const double shaped = design_.stage.lake ? lakeBasin(x, z, land) : land;
    return look.sunValley ? std::min(shaped, sunValleyCap(*look.sunValley, x, z)) : shaped;
}

double Terrain::dropBelow(double x, double z, double far) const
{
    if (design_.land.dropDepth == 0.0) return 0.0;
    // Broad noise picks the sides where the mountain falls away instead of rising.
    const double falls = std::clamp(-3.0 * fractalNoise(x, z, 1400.0, 2, 61 + design_.seed), 0.0, 1.0);
    return design_.land.dropDepth * falls * smoothstep(20.0, 500.0, far);
}

double Terrain::lakeBasin(double x, double z, double outside) const
{
    const Lake lake = lakeOf(design_.stage);
    const double dx = std::abs(x - lake.centreX) / Lake::halfSize, dz = std::abs(z - lake.centreZ) / Lake::halfSize;
    // A rounded square inside the water rectangle.
    const double r = Lake::halfSize * std::pow(std::pow(dx, 4.0) + std::pow(dz, 4.0), 0.25);
    if (r < Lake::shore) return lake.surface - 90.0 * (1.0 - (r / Lake::shore) * (r / Lake::shore));
    // Steep cirque walls all round, up to the land the road sets.
    constexpr double rim = 700.0;
    const double wall = std::pow(std::clamp((r - Lake::shore) / (rim - Lake::shore), 0.0, 1.0), 0.7);
    const double shoreLine = lake.surface + 3.0 + fractalNoise(x, z, 60.0, 2, 31 + design_.seed) * 2.0;
    return shoreLine + (outside - shoreLine) * wall;
}

double Terrain::height(double x, double z) const
{
    const double land = natural(x, z);
    const std::vector<RoadNearby> nearby = index_.near(x, z, blendReach);
    if (nearby.empty()) return land;
    double hold = 0.0, weighted = 0.0, weights = 0.0;
    for (const RoadNearby& n : nearby) {
        hold = std::max(hold, 1.0 - smoothstep(formationCore, blendReach - 5.0, n.distance));
        const double w = 1.0 / std::pow(std::max(n.distance - formationCore, 0.0) + 1.0, 3.0);
        weighted += w * (course_.samples[n.sample].centre.y - formationDepth);
        weights += w;
    }
    return land + (weighted / weights - land) * hold;
}

} // namespace world
