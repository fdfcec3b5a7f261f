// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/CarSoundSynth.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

constexpr double twoPi = 2.0 * std::numbers::pi;

// A fixed sequence of numbers from -1 to 1, the same on every run.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    float next()
    {
        // Linear congruential step; unsigned arithmetic wraps it modulo 2³².
        state_ = state_ * 1664525u + 1013904223u;
        // The top 24 bits divided by 2²³, minus 1, fall in [-1, 1).
        return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
    }

private:
    std::uint32_t state_;
};

std::vector<float> noiseLoop(std::size_t frames, std::uint32_t seed)
{
    Noise noise(seed);
    std::vector<float> out(frames);
    for (float& v : out) v = noise.next();
    return out;
}

// One-pole low-pass at `hz`, run twice round the loop so its end flows into its start.
void lowPassLoop(std::vector<float>& loop, double hz)
{
    // One-pole coefficient. At 500 Hz: exp(−2π·500/22050) ≈ 0.867, so a ≈ 0.133.
    const float a = static_cast<float>(1.0 - std::exp(-twoPi * hz / carSoundRate));
    float y = 0.0f;
    // The first pass only carries y to its state at the loop's end. The second pass filters sample
    // 0 from that state, so the filtered loop has no jump where it wraps.
    for (int pass = 0; pass < 2; ++pass) {
        for (float& v : loop) {
            y += a * (v - y);
            if (pass == 1) v = y;
        }
    }
}

// Band between `low` and `high` Hz: the low-passed loop less its lower part.
std::vector<float> bandNoise(std::size_t frames, std::uint32_t seed, double low, double high)
{
    std::vector<float> upper = noiseLoop(frames, seed);
    lowPassLoop(upper, high);
    std::vector<float> lower = upper;
    // The lower cut filters the already high-cut copy, and subtracting it leaves roughly the band
    // between the two.
    lowPassLoop(lower, low);
    for (std::size_t i = 0; i < frames; ++i) upper[i] -= lower[i];
    return upper;
}

// Scales so the largest magnitude equals `peak`. An all-zero sound is left unchanged.
void normalise(std::vector<float>& sound, float peak)
{
    float most = 0.0f;
    for (float v : sound) most = std::max(most, std::fabs(v));
    if (most > 0.0f) {
        for (float& v : sound) v *= peak / most;
    }
}

double seconds(std::size_t frame) { return static_cast<double>(frame) / carSoundRate; }

} // namespace

// Each harmonic is order × crank Hz, a whole number when rpm is a multiple of 60, so every sine
// fits whole cycles into the one-second loop. At 3000 rpm, crank is 50 Hz and firing is 100 Hz,
// and orders run up to 119 (5950 Hz < 6000).
std::vector<float> engineRecording(int rpm, bool onThrottle)
{
    const std::size_t frames = carSoundRate;
    const double crank = rpm / 60.0;  // whole hertz for a multiple of 60 rpm
    const double firing = 2.0 * crank;
    std::vector<float> out(frames, 0.0f);
    // Phases come from a seed built from rpm and throttle, so each recording is repeatable yet
    // differs from the others.
    Noise phases(static_cast<std::uint32_t>(rpm) * 7u + (onThrottle ? 1u : 2u));
    const double rolloff = onThrottle ? 0.9 : 1.4;
    for (int order = 1; order * crank < 6000.0; ++order) {
        // Even orders are multiples of the firing rate, two firings per crank turn, so they keep
        // full weight. Odd orders are cut to 0.25 on throttle or 0.45 off it.
        const bool firingOrder = order % 2 == 0;
        // The level then falls as order^−rolloff, steeper off throttle (1.4) than on (0.9), which
        // makes the on-throttle sound brighter.
        const double level = (firingOrder ? 1.0 : (onThrottle ? 0.25 : 0.45)) / std::pow(order, rolloff);
        const double phase = twoPi * phases.next();
        for (std::size_t i = 0; i < frames; ++i) {
            out[i] += static_cast<float>(level * std::sin(twoPi * order * crank * seconds(i) + phase));
        }
    }
    // Intake and exhaust: noise that swells with each firing.
    const std::vector<float> intake = bandNoise(frames, static_cast<std::uint32_t>(rpm) + 11u, 400.0, 2500.0);
    const std::vector<float> exhaust = bandNoise(frames, static_cast<std::uint32_t>(rpm) + 23u, 60.0, 500.0);
    const float breath = onThrottle ? 1.4f : 0.6f;
    for (std::size_t i = 0; i < frames; ++i) {
        // Raised cosine at the whole-hertz firing rate. Squaring it makes the noise burst once per
        // firing and stay quieter between firings.
        const float pulse = static_cast<float>(0.5 + 0.5 * std::cos(twoPi * firing * seconds(i)));
        out[i] += breath * pulse * pulse * (0.8f * intake[i] + 1.5f * exhaust[i]);
    }
    normalise(out, onThrottle ? 0.9f : 0.6f);
    return out;
}

std::vector<float> tyreSqueal()
{
    const std::size_t frames = carSoundRate;
    std::vector<float> out = bandNoise(frames, 31u, 700.0, 1800.0);
    for (float& v : out) v *= 0.4f;
    // Three tones that wander by whole-hertz vibratos, so the loop closes.
    const double tones[] = {1040.0, 1310.0, 1590.0};
    for (int t = 0; t < 3; ++t) {
        double phase = 0.0;
        for (std::size_t i = 0; i < frames; ++i) {
            // Vibrato at 3, 4 and 5 Hz completes whole cycles in the second, so each tone's
            // accumulated phase ends on whole turns of its base frequency and the loop closes.
            const double hz = tones[t] * (1.0 + 0.03 * std::sin(twoPi * (3 + t) * seconds(i)));
            phase += twoPi * hz / carSoundRate;
            out[i] += static_cast<float>(0.35 / (t + 1) * std::sin(phase));
        }
    }
    normalise(out, 0.8f);
    return out;
}

std::vector<float> gravelNoise()
{
    const std::size_t frames = carSoundRate;
    std::vector<float> out = bandNoise(frames, 41u, 150.0, 3000.0);
    for (float& v : out) v *= 0.5f;
    Noise stones(43u);
    for (int stone = 0; stone < 400; ++stone) {
        // Maps [-1, 1) onto a frame index from 0 to frames − 1. Each stone then adds a 200-sample
        // burst with a 30-sample decay.
        const auto at = static_cast<std::size_t>((stones.next() + 1.0f) * 0.5f * (frames - 1));
        const float size = 0.3f + 0.7f * std::fabs(stones.next());
        for (std::size_t k = 0; k < 200; ++k) {
            // The index wraps modulo `frames`, so a burst near the end carries on at the start of
            // the loop.
            out[(at + k) % frames] += size * std::exp(-static_cast<float>(k) / 30.0f) * stones.next();
        }
    }
    normalise(out, 0.8f);
    return out;
}

std::vector<float> windNoise()
{
    const std::size_t frames = 2 * carSoundRate;
    std::vector<float> out = bandNoise(frames, 51u, 80.0, 900.0);
    for (std::size_t i = 0; i < frames; ++i) {
        // The 0.5 Hz swell completes exactly one cycle in the two-second loop, and the gain moves
        // between 0.5 and 1.0.
        out[i] *= static_cast<float>(0.75 + 0.25 * std::sin(twoPi * 0.5 * seconds(i)));
    }
    normalise(out, 0.8f);
    return out;
}

std::vector<float> wallScrape()
{
    const std::size_t frames = carSoundRate;
    std::vector<float> out = bandNoise(frames, 61u, 1500.0, 5000.0);
    for (std::size_t i = 0; i < frames; ++i) {
        const double grate = 0.5 + 0.5 * std::sin(twoPi * 37.0 * seconds(i));
        // A 37 Hz grating, squared, moves the gain between 0.3 and 1.0.
        out[i] *= static_cast<float>(0.3 + 0.7 * grate * grate);
    }
    normalise(out, 0.7f);
    return out;
}

std::vector<float> impactThump()
{
    const std::size_t frames = carSoundRate / 2;
    std::vector<float> crash = noiseLoop(frames, 71u);
    lowPassLoop(crash, 2500.0);
    std::vector<float> out(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = seconds(i);
        // A 55 Hz thud decaying as e^(−18t) plus crash noise decaying as e^(−12t). By t = 0.5 s
        // they are down to about e^(−9) and e^(−6).
        out[i] = static_cast<float>(std::exp(-t * 18.0) * std::sin(twoPi * 55.0 * t) +
                                    1.2 * std::exp(-t * 12.0) * crash[i]);
    }
    normalise(out, 0.95f);
    return out;
}
