// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "content/Stage.h"
#include "pictures/Sky.h"
#include "mesh/Vec3.h"

// What makes one stage itself: the road's layout and height profile, the land around it,
// its trees, houses and sky. The generator is the same for every stage; only this differs.
// Depends on: content/Stage (the facts the game shares), pictures/Sky (the sky's colours).
namespace world {

// A straight (radius 0) or a circular arc; positive degrees turn to the driver's left. The
// road rises by `grade` per unit of travel along the piece.
struct Piece {
    double radius;          // 0 for a straight
    double lengthOrDegrees; // a straight's length, an arc's turn
    double grade;           // rise per unit of travel
};

constexpr Piece straight(double length, double grade) { return {0.0, length, grade}; }
constexpr Piece arc(double radius, double degrees, double grade) { return {radius, degrees, grade}; }

// The road's cross-section, measured sideways from its centre line.
struct CrossSection {
    double halfWidth;  // the asphalt
    double vergeOuter; // the gravel verge, out to the wall's inner face
    double wallOuter;  // the wall's outer face
};

// The game's sun stands on the horizon due -x of the viewer: a valley opening west from the
// start keeps the ground below the line of sight to it along the start straight, which falls
// from the eye at the start to the ground at x = 0.
struct SunValley {
    double startX;      // where the line of sight starts
    double eyeHeight;   // its height there
    double axisZ;       // the valley's axis
    double halfWidth;   // the half width of its floor, beyond which its sides rise
};

// The land away from the road and what covers it.
struct LandLook {
    double mountainHeight; // how high the ridges rise far from the road
    double ridgeScale;     // the ridges' first noise cell
    double reliefHeight;   // the bumps on the land far from the road
    double dropDepth;      // how far the land falls away beside the road where it falls (0: never)
    double meadowLine;     // grass gives way to alpine meadow above this height
    double snowLine;       // and to snow above this one
    std::optional<SunValley> sunValley; // the low sun kept in sight along the start straight
    double lakeViewX, lakeViewZ;        // a point of the road coming down to the lake: no peaks between
};

// The fir forests.
struct TreeLook {
    double inPatch;   // share of the places kept inside a forest patch
    double outside;   // and outside one
    double reach;     // no tree further than this from the road
    double treeLine;  // nor above this height
};

// A chalet: how far along the road, on which side (1 left, -1 right).
struct ChaletPlace {
    double distance; // along the road
    double side;     // 1 left, -1 right
};

struct StageDesign {
    const Stage& stage;              // the facts the game shares (name, start, lake)
    Vec3 origin;                     // the back wall's centre; the road heads -x from there
    double startHeight;              // the road surface under the car's start
    CrossSection road;               // how wide the road is
    std::vector<Piece> pieces;       // the road from the back wall to the end of the run-off
    std::uint32_t seed;              // added to every noise and scatter seed
    LandLook land;                   // the ground
    TreeLook trees;                  // the forests
    std::vector<ChaletPlace> chalets; // the houses beside the road
    SkyLook sky;                     // the sky's colours
};

// Every stage's design, in the order of the game's stage table.
const std::vector<StageDesign>& stageDesigns();

} // namespace world
