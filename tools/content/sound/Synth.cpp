// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/Synth.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

// Used both as the radians per cycle for sine phases and in the low-pass coefficient.
constexpr double twoPi = 2.0 * std::numbers::pi;

double frequency(int pitch)
{
    // Equal-tempered pitch, with 69 at 440 Hz and 12 steps per octave, so pitch 57 gives 220 Hz
    // and pitch 81 gives 880 Hz.
    return 440.0 * std::pow(2.0, (pitch - 69) / 12.0);
}

// Removes the step of a naive oscillator at a phase wrap (t in [0, 1), step dt a sample).
double stepCorrection(double t, double dt)
{
    // Inside one sample after the wrap, t/dt runs from 0 to 1 and the result rises from -1 to 0;
    // for t/dt = 0.25 it gives 0.5 - 0.0625 - 1 = -0.5625.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    // Inside one sample before the wrap, (t - 1)/dt runs from -1 to 0 and the result rises from 0
    // to 1; everywhere else the ramp is left as it is.
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double saw(double phase, double dt)
{
    // At phase 0 the naive ramp's -1 minus the correction's -1 gives 0, and just below 1 it gives
    // 1 - 1 = 0, so the drop from +1 to -1 is spread over two samples.
    return 2.0 * phase - 1.0 - stepCorrection(phase, dt);
}

double square(double phase, double dt)
{
    // The square wave has a second edge, falling at phase 0.5, so shifting the phase by half a
    // cycle lets the same wrap correction smooth that edge with the opposite sign.
    const double half = std::fmod(phase + 0.5, 1.0);
    return (phase < 0.5 ? 1.0 : -1.0) + stepCorrection(phase, dt) - stepCorrection(half, dt);
}

// Attack, decay to a sustain level while held, then release; times in seconds.
struct Envelope {
    double attack, decay, sustain, release;

    // Five release time constants, by which the level has fallen to e^-5, under 1%; a release of
    // 0.03 s renders 6615 extra frames.
    std::size_t tail() const { return static_cast<std::size_t>(release * sampleRate * 5.0); }

    // `frame` counts from the note's start and `held` is its length; the attack rises linearly to
    // 1, then decays exponentially toward the sustain level.
    double at(std::size_t frame, std::size_t held) const
    {
        const double t = static_cast<double>(frame) / sampleRate;
        const double heldTime = static_cast<double>(held) / sampleRate;
        auto level = [&](double time) {
            if (time < attack) return time / attack;
            return sustain + (1.0 - sustain) * std::exp(-(time - attack) / decay);
        };
        if (frame < held) return level(t);
        // Release starts from whatever level was reached at the moment of letting go, so a note
        // shorter than its attack fades from part-way up.
        return level(heldTime) * std::exp(-(t - heldTime) / release);
    }
};

// A one-pole low-pass filter.
struct LowPass {
    // The state carries from sample to sample, so each note makes its own filter and starts from
    // zero.
    double state = 0.0;

    double operator()(double input, double cutoff)
    {
        // The coefficient is recomputed every call so the cutoff can sweep per sample; at 300 Hz,
        // 2π·300/44100 ≈ 0.0427 gives k ≈ 0.042.
        const double k = 1.0 - std::exp(-twoPi * cutoff / sampleRate);
        state += k * (input - state);
        return state;
    }
};

// Deterministic white noise in [-1, 1].
struct Noise {
    // A state of zero would stay zero for ever.
    uint32_t state;

    double operator()()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Dividing by 2^31 maps the unsigned state onto [0, 2), so the result lies in [-1, 1).
        return static_cast<double>(state) / 2147483648.0 - 1.0;
    }
};

// Renders a note of `voice(frame, phase, dt)` samples shaped by the envelope.
template <typename Voice>
void render(StereoLoop& loop, const Note& note, const Envelope& envelope, Voice voice)
{
    // Phase advance per sample in cycles; pitch 69 gives 440/44100 ≈ 0.00998.
    const double dt = frequency(note.pitch) / sampleRate;
    // Rendering runs past the held length into the release tail, and frames beyond the loop's end
    // wrap round to its start.
    const std::size_t total = note.length + envelope.tail();
    double phase = 0.0;
    for (std::size_t i = 0; i < total; ++i) {
        const double value = voice(i, phase, dt) * envelope.at(i, note.length) * note.gain;
        loop.add(note.start + i, static_cast<float>(value), note.pan);
        phase += dt;
        // Keeps the phase in [0, 1), as the wrap correction needs, while dt stays below one cycle
        // per sample.
        if (phase >= 1.0) phase -= 1.0;
    }
}

}  // namespace

void StereoLoop::add(std::size_t frame, float value, float pan)
{
    // Wraps any frame past the loop's end back to its start, which is what lets tails carry over
    // the loop point.
    const std::size_t at = frame % frames();
    // Pan attenuates only the far side: pan 0 leaves both channels at full level, pan 0.5 gives
    // the left 0.5 and the right 1, and pan -1 silences the right.
    left[at] += value * std::min(1.0f, 1.0f - pan);
    right[at] += value * std::min(1.0f, 1.0f + pan);
}

void StereoLoop::addWithEchoes(const StereoLoop& source, std::size_t delay, float level, float feedback, int repeats)
{
    // The dry copy reads `source` index by index, so `source` needs at least as many frames as
    // this loop.
    for (std::size_t frame = 0; frame < frames(); ++frame) {
        left[frame] += source.left[frame];
        right[frame] += source.right[frame];
    }
    // Echoes are taken from `source`, not from what has been accumulated, so echoes never echo
    // again; level 0.4 with feedback 0.5 over three repeats gives 0.4, 0.2 and 0.1.
    for (int repeat = 1; repeat <= repeats; ++repeat) {
        // Odd repeats swap the channels, so successive echoes bounce from side to side.
        const bool swapped = repeat % 2 == 1;
        for (std::size_t frame = 0; frame < frames(); ++frame) {
            const std::size_t to = (frame + delay * repeat) % frames();
            left[to] += level * (swapped ? source.right[frame] : source.left[frame]);
            right[to] += level * (swapped ? source.left[frame] : source.right[frame]);
        }
        level *= feedback;
    }
}

void StereoLoop::normalise(float peak)
{
    float loudest = 0.0f;
    for (float sample : left) loudest = std::max(loudest, std::abs(sample));
    for (float sample : right) loudest = std::max(loudest, std::abs(sample));
    // A silent buffer is left untouched rather than dividing by zero.
    if (loudest == 0.0f) return;
    // Both channels share one scale, taken from the louder side, so their balance is kept; a
    // loudest sample of 2.5 and a peak of 0.9 scale everything by 0.36.
    for (float& sample : left) sample *= peak / loudest;
    for (float& sample : right) sample *= peak / loudest;
}

void addBass(StereoLoop& loop, const Note& note)
{
    LowPass filter;
    render(loop, note, {0.005, 0.12, 0.6, 0.03}, [&](std::size_t i, double phase, double dt) {
        // With a 0.08 s time constant, the cutoff sweeps from 1800 Hz at the note's start down
        // toward 300 Hz.
        const double pluck = std::exp(-static_cast<double>(i) / (0.08 * sampleRate));
        return filter(0.6 * saw(phase, dt) + 0.4 * square(phase, dt), 300.0 + 1500.0 * pluck);
    });
}

void addPad(StereoLoop& loop, const Note& note)
{
    // Two saws a few cents apart, one to each side, make the chord wide and slowly beating.
    for (double detune : {-0.07, 0.07}) {
        // Each side needs its own pair of filters, because filter state carried across from the
        // other side would mix the two signals.
        LowPass filter;
        LowPass smoother;
        Note side = note;
        side.pan = detune < 0 ? -0.5f : 0.5f;
        // Plus or minus 0.07 semitones, about 7 cents, gives ratios of about 1.004 and 0.996.
        const double ratio = std::pow(2.0, detune / 12.0);
        // The lambda captures ratio, filter and smoother by reference; render calls it only inside
        // this loop iteration, while they still exist.
        render(loop, side, {0.15, 0.6, 0.7, 0.35}, [&](std::size_t, double phase, double dt) {
            const double shifted = std::fmod(phase * ratio, 1.0);
            return smoother(filter(saw(shifted, dt * ratio), 1400.0), 2200.0);
        });
    }
}

void addLead(StereoLoop& loop, const Note& note)
{
    LowPass filter;
    double phase = 0.0;
    // The lead keeps its own phase and ignores the one render supplies, because vibrato changes
    // the step from sample to sample.
    render(loop, note, {0.01, 0.3, 0.75, 0.09}, [&](std::size_t i, double, double dt) {
        // Vibrato that sets in after the first fifth of a second.
        const double t = static_cast<double>(i) / sampleRate;
        // Depth ramps from 0 at 0.2 s up to 0.004 at 0.5 s, a swing of about 7 cents at 5.5 Hz.
        const double depth = 0.004 * std::clamp((t - 0.2) / 0.3, 0.0, 1.0);
        const double step = dt * (1.0 + depth * std::sin(twoPi * 5.5 * t));
        phase = std::fmod(phase + step, 1.0);
        // The wrap correction is given this sample's actual step, not the nominal dt.
        return filter(0.55 * square(phase, step) + 0.45 * saw(phase, step), 3200.0);
    });
}

void addPluck(StereoLoop& loop, const Note& note)
{
    LowPass filter;
    // Sustain 0 lets the note die away after its decay even while it is still held.
    render(loop, note, {0.002, 0.09, 0.0, 0.05}, [&](std::size_t i, double phase, double dt) {
        // The cutoff starts at 4400 Hz and falls toward 900 Hz with a time constant of 0.05 s.
        const double bright = std::exp(-static_cast<double>(i) / (0.05 * sampleRate));
        return filter(square(phase, dt), 900.0 + 3500.0 * bright);
    });
}

void addKick(StereoLoop& loop, const Note& note)
{
    double phase = 0.0;
    // A fixed 0.35 s, 15435 frames, whatever the note's length; its pitch is not used.
    const std::size_t length = sampleRate * 35 / 100;
    for (std::size_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // The frequency glides from 155 Hz down to 45 Hz with a 30 ms time constant; accumulating
        // the phase keeps the sweep free of jumps.
        phase += twoPi * (45.0 + 110.0 * std::exp(-t / 0.03)) / sampleRate;
        const double body = std::sin(phase) * std::exp(-t / 0.12);
        // A linear click over the first 40 frames, about 0.9 ms, falling from 0.3 to 0.
        const double click = (i < 40 ? 0.3 * (1.0 - i / 40.0) : 0.0);
        loop.add(note.start + i, static_cast<float>((body + click) * note.gain), note.pan);
    }
}

void addSnare(StereoLoop& loop, const Note& note)
{
    // The seed mixes in the start frame, so each hit has its own noise, yet every run renders the
    // same.
    Noise noise{0x9e3779b9U ^ static_cast<uint32_t>(note.start)};
    LowPass body;
    const std::size_t length = sampleRate / 4;
    for (std::size_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double tone = 0.5 * std::sin(twoPi * 185.0 * t) * std::exp(-t / 0.04);
        const double hiss = noise();
        // Subtracting 0.6 of the 1500 Hz low-passed noise thins its low end, leaving a brighter
        // rattle that fades with a 70 ms time constant.
        const double rattle = (hiss - 0.6 * body(hiss, 1500.0)) * std::exp(-t / 0.07);
        loop.add(note.start + i, static_cast<float>((tone + 0.8 * rattle) * note.gain), note.pan);
    }
}

void addHat(StereoLoop& loop, const Note& note, bool open)
{
    // This seed constant differs from the snare's, so a hat and a snare on the same frame draw
    // different noise.
    Noise noise{0x85ebca6bU ^ static_cast<uint32_t>(note.start)};
    LowPass low;
    const double decay = open ? 0.12 : 0.025;
    // Six decay constants: a closed hat lasts 0.15 s (6615 frames), an open one 0.72 s (31752
    // frames).
    const std::size_t length = static_cast<std::size_t>(decay * 6.0 * sampleRate);
    for (std::size_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double hiss = noise();
        // The input minus its 7 kHz low-pass keeps only the high part of the noise.
        const double high = hiss - low(hiss, 7000.0);
        loop.add(note.start + i, static_cast<float>(high * std::exp(-t / decay) * note.gain), note.pan);
    }
}
