// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <vector>

// A small synthesizer that renders notes into a looping stereo buffer: whatever sounds past
// the end carries on from the start, so the loop point has no seam.

inline constexpr int sampleRate = 44100;

struct StereoLoop {
    explicit StereoLoop(std::size_t frames) : left(frames, 0.0f), right(frames, 0.0f) {}

    std::size_t frames() const { return left.size(); }

    // Adds a sample at `frame` (taken round the loop); pan -1 is left, 1 right.
    void add(std::size_t frame, float value, float pan);

    // Adds `source` as it is, then `repeats` echoes of it every `delay` frames, the first at
    // `level`, each further one `feedback` times the one before, bouncing between the sides.
    void addWithEchoes(const StereoLoop& source, std::size_t delay, float level, float feedback, int repeats);

    // Scales everything so that the loudest sample reaches `peak`.
    void normalise(float peak);

    std::vector<float> left;
    std::vector<float> right;
};

// One note on an instrument: when it starts, how long it is held (frames), its MIDI pitch,
// loudness and place in the stereo field.
struct Note {
    std::size_t start = 0;
    std::size_t length = 0;
    int pitch = 60;
    float gain = 1.0f;
    float pan = 0.0f;
};

void addBass(StereoLoop& loop, const Note& note);
void addPad(StereoLoop& loop, const Note& note);
void addLead(StereoLoop& loop, const Note& note);
void addPluck(StereoLoop& loop, const Note& note);

// Drums take their start, gain and pan from the note; pitch and length are their own.
void addKick(StereoLoop& loop, const Note& note);
void addSnare(StereoLoop& loop, const Note& note);
void addHat(StereoLoop& loop, const Note& note, bool open);
