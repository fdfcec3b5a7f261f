// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <algorithm>

#include "pictures/Image.h"

namespace world {

// A linear RGB colour, each channel 0 to 1.
struct Colour {
    double r, g, b;
};

// From `a` at t = 0 to `b` at t = 1, t clamped to that range.
inline Colour mix(const Colour& a, const Colour& b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

inline Colour scaled(const Colour& c, double k)
{
    return {c.r * k, c.g * k, c.b * k};
}

inline void put(Image& im, int x, int y, const Colour& c)
{
    im.at(x, y) = {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b), 1.0f};
}

} // namespace world
