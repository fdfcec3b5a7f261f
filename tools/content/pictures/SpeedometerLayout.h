// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cmath>

// Where the game draws the speedometer on its 1024 x 768 overlay (origin at the lower left)
// and how it turns the needle; the dial's scale is drawn to match.
namespace speedometer {

inline constexpr float dialLeft = 768.0f;
inline constexpr float dialWidth = 256.0f;
inline constexpr float dialHeight = 249.6f;
inline constexpr float pivotX = 936.0f;
inline constexpr float pivotY = 85.0f;

// The needle quad around the pivot before turning: x from -12 to 12, y from -12 to 170.
inline constexpr float needleHalfWidth = 12.0f;
inline constexpr float needleBelow = 12.0f;
inline constexpr float needleAbove = 170.0f;

// One unit of the game's speed value reads as 25 km/h; the scale ends at 12 units.
inline constexpr float kmhPerUnit = 25.0f;
inline constexpr float topKmh = 300.0f;

// The needle's turn in degrees, counter-clockwise from straight up, at a reading in km/h.
inline float needleDegrees(float kmh)
{
    return 118.0f - kmh / kmhPerUnit * 131.0f / 12.0f;
}

}  // namespace speedometer
