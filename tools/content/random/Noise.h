// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

// Smooth value noise from a fixed integer hash: the same numbers on every run. Depends on nothing.

// Sum of `octaves` layers of value noise, each twice the frequency and half the
// amplitude of the one before; about [-1, 1]. `scale` is the first layer's cell size.
double fractalNoise(double x, double z, double scale, int octaves, std::uint32_t seed);

// Value noise on a unit lattice in [-1, 1] that repeats every `period` cells in both directions.
double tiledNoise(double x, double z, int period, std::uint32_t seed);

// Layered noise over a `width` x `height` tile that repeats seamlessly: the first layer has
// `cells` lattice cells along each side, each further one twice as many at half the weight;
// about [-1, 1].
double tiledFractalNoise(double x, double z, double width, double height, int cells, int octaves, std::uint32_t seed);
