// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace world {

// Sum of `octaves` layers of value noise, each twice the frequency and half the
// amplitude of the one before; about [-1, 1]. `scale` is the first layer's cell size.
double fractalNoise(double x, double z, double scale, int octaves, std::uint32_t seed);

// Value noise that tiles with the given period in both directions, for seamless textures.
double tiledNoise(double x, double z, int period, std::uint32_t seed);

} // namespace world
