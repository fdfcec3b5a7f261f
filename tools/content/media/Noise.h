// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

// Smooth value noise from a fixed integer hash: the same numbers on every run.

// A number in [0, 1) fixed by the three integers.
float hashUnit(int32_t x, int32_t y, int32_t seed);

// Noise in [0, 1) over the plane, repeating every `period` units in x and y (0: no repeat).
float valueNoise(float x, float y, int seed, int period = 0);

// Several octaves of valueNoise, each twice the frequency and half the weight of the one
// before, normalised to [0, 1). With a period the sum repeats every `period` units.
float fractalNoise(float x, float y, int seed, int octaves, int period = 0);
