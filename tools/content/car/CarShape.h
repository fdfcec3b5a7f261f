// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Measures of the rally car in its model space: front along +x, up +y, right +z. The game
// draws the body shifted down 0.45 and back 0.5 onto its physics box (8.5 long, 3 wide).
namespace world::car {

constexpr double nose = 4.75, tail = -3.75; // ends of the body
constexpr double halfWidth = 1.5;           // over the wheel arches
constexpr double sill = -0.45;              // underside of the body
constexpr double belt = 0.75;               // where the windows start
constexpr double roof = 1.75;               // top of the roof

// Where the game draws the wheels: axles, hub height and track.
constexpr double frontAxle = 2.8, rearAxle = -2.0;
constexpr double hubHeight = -0.3, hubSide = 1.4;
constexpr double wheelRadius = 0.5, wheelWidth = 0.45;
constexpr double archRadius = 0.62; // the arch cut-out around a wheel

// The glass house: its foot on the body and its top under the roof, each from rear to front.
constexpr double glassFootRear = -3.5, glassFootFront = 2.35, glassFootHalf = 1.3;
constexpr double glassTopRear = -2.75, glassTopFront = 0.95, glassTopHalf = 1.08;
constexpr double glassFoot = belt - 0.03, glassTop = roof - 0.06;

// The door's edges; the glass house has its middle pillar over the rear one.
constexpr double doorFront = 2.1, doorRear = -0.5;

// The start number on the doors, the roof and the rear.
constexpr const char* startNumber = "12";

} // namespace world::car
