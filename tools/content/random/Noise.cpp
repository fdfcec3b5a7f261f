// SPDX-License-Identifier: GPL-3.0-or-later
#include "random/Noise.h"

#include <cmath>

namespace {

// Hashes a lattice corner and seed to a fixed value. The low 24 bits (0 to 16777215) are divided
// by 8388607 and shifted down by 1, so 0 gives −1 and the top value gives just over 1.
double lattice(std::int64_t i, std::int64_t j, std::uint32_t seed)
{
    std::uint64_t h = static_cast<std::uint64_t>(i) * 0x8DA6B343ull ^ static_cast<std::uint64_t>(j) * 0xD8163841ull ^
                      static_cast<std::uint64_t>(seed) * 0xCB1AB31Full;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return static_cast<double>(h & 0xFFFFFF) / static_cast<double>(0x7FFFFF) - 1.0;
}

// 6t⁵ − 15t⁴ + 10t³ runs from 0 at t = 0 to 1 at t = 1 with zero slope at both ends, so
// neighbouring cells join without creases.
double fade(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }

// Blends the four corners of the cell holding (x, z) with faded weights. `wrap` folds corner
// indices into [0, period), so cell `period` reuses cell 0's values: with period 8, −1 becomes 7
// and 8 becomes 0. A period of 0 leaves indices unwrapped.
double interpolate(double x, double z, std::uint32_t seed, std::int64_t period)
{
    const double fx = std::floor(x), fz = std::floor(z);
    std::int64_t i = static_cast<std::int64_t>(fx), j = static_cast<std::int64_t>(fz);
    const double u = fade(x - fx), v = fade(z - fz);
    auto wrap = [&](std::int64_t k) { return period > 0 ? ((k % period) + period) % period : k; };
    const double a = lattice(wrap(i), wrap(j), seed), b = lattice(wrap(i + 1), wrap(j), seed);
    const double c = lattice(wrap(i), wrap(j + 1), seed), d = lattice(wrap(i + 1), wrap(j + 1), seed);
    // Interpolates along x on the j and j+1 rows, then between those two results along z.
    return (a + (b - a) * u) + ((c + (d - c) * u) - (a + (b - a) * u)) * v;
}

// Smooth value noise on a unit lattice, in [-1, 1].
double valueNoise(double x, double z, std::uint32_t seed) { return interpolate(x, z, seed, 0); }

} // namespace

double tiledNoise(double x, double z, int period, std::uint32_t seed) { return interpolate(x, z, seed, period); }

// Octave seeds differ by 101. The amplitudes 0.5, 0.25, … sum to under 1, so the 1.6 factor
// stretches the typical output towards [-1, 1]. With four octaves the bound is 0.9375 × 1.6 = 1.5.
double fractalNoise(double x, double z, double scale, int octaves, std::uint32_t seed)
{
    double sum = 0.0, amplitude = 0.5, frequency = 1.0 / scale;
    for (int o = 0; o < octaves; ++o) {
        sum += amplitude * valueNoise(x * frequency, z * frequency, seed + static_cast<std::uint32_t>(o) * 101u);
        amplitude *= 0.5;
        frequency *= 2.0;
    }
    return sum * 1.6;
}

// Octave o has `cells << o` lattice cells across the tile. x = width maps to exactly that lattice
// index, which wraps to 0, so the tile repeats. For example, with cells 8 and width 256, octave 0
// puts x = 32 at lattice 1, and octave 2 has period 32.
double tiledFractalNoise(double x, double z, double width, double height, int cells, int octaves, std::uint32_t seed)
{
    double sum = 0.0, amplitude = 0.5;
    for (int o = 0; o < octaves; ++o) {
        const int period = cells << o;
        sum += amplitude * tiledNoise(x * double(period) / width, z * double(period) / height, period,
                                      seed + static_cast<std::uint32_t>(o) * 7u);
        amplitude *= 0.5;
    }
    return sum * 1.6;
}
