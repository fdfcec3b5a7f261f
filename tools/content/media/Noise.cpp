// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/Noise.h"
#include <cmath>

namespace {

// Alternating xor-shifts and multiplications spread every input bit over the whole result.
uint32_t mixBits(uint32_t value)
{
    value ^= value >> 16;
    value *= 0x7feb352dU;
    value ^= value >> 15;
    value *= 0x846ca68bU;
    value ^= value >> 16;
    return value;
}

// Modulo that stays non-negative: -1 with period 24 gives 23, not -1; period 0 returns the value
// unchanged.
int wrapped(int value, int period)
{
    if (period == 0) return value;
    const int rest = value % period;
    return rest < 0 ? rest + period : rest;
}

float fade(float t)
{
    // 6t^5 - 15t^4 + 10t^3: slope and curvature are zero at 0 and 1, so neighbouring cells join
    // smoothly.
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

}  // namespace

float hashUnit(int32_t x, int32_t y, int32_t seed)
{
    const uint32_t h = mixBits(static_cast<uint32_t>(x) * 0x9e3779b1U ^ mixBits(static_cast<uint32_t>(y) + 0x632be5abU) ^
                               mixBits(static_cast<uint32_t>(seed) * 0x85ebca77U));
    // The top 24 bits over 2^24 give a float in [0, 1) exactly, never reaching 1.
    return static_cast<float>(h >> 8) / 16777216.0f;
}

float valueNoise(float x, float y, int seed, int period)
{
    const float cellX = std::floor(x);
    const float cellY = std::floor(y);
    const int x0 = static_cast<int>(cellX);
    const int y0 = static_cast<int>(cellY);
    const float u = fade(x - cellX);
    const float v = fade(y - cellY);
    // Wrapping the corner cells makes the noise at x and at x + period identical.
    auto corner = [&](int dx, int dy) { return hashUnit(wrapped(x0 + dx, period), wrapped(y0 + dy, period), seed); };
    const float bottom = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * u;
    const float top = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * u;
    return bottom + (top - bottom) * v;
}

float fractalNoise(float x, float y, int seed, int octaves, int period)
{
    float sum = 0.0f;
    float weight = 1.0f;
    float total = 0.0f;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * valueNoise(x, y, seed + octave, period);
        total += weight;
        weight *= 0.5f;
        x *= 2.0f;
        y *= 2.0f;
        // The period doubles with the frequency, so each octave still repeats every original
        // period units.
        period *= 2;
    }
    // Dividing by the summed weights keeps the range: three octaves weigh 1 + 0.5 + 0.25 = 1.75.
    return sum / total;
}
