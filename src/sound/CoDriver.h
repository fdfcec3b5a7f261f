// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Depends on platform/audio, sound/CarSounds, sound/SoundFiles and sound/WaveFile.
#include <array>
#include <cstddef>
#include <string>
#include <vector>
#include "sound/CarSounds.h"
#include "sound/SoundFiles.h"

namespace platform {
struct AudioOutput;
}

// The co-driver: calls each bend the pace sign shows once, in words ("left five", "right
// hairpin", "into" where it runs into the next), one word after the other on one voice, so
// calls queue and never talk over each other. It keeps time by the words' own lengths, so it
// speaks the same with or without an output to hear it on.
class CoDriver {
public:
    // Reads the words; with an output they are made ready to play on it. A word that cannot be
    // read adds one line to `notices` and is skipped when called.
    void load(platform::AudioOutput* output, std::vector<std::string>& notices);
    void release(platform::AudioOutput& output);

    // Queues the call for the bend `sounds` shows when it is a new one.
    void listen(const CarSounds& sounds);
    // `seconds` on: starts the next queued word once the last has been said.
    void speak(float seconds, float gain);
    // Nothing queued, nothing said, no bend called yet.
    void clear();

    unsigned voice() const { return voice_; }
    // The bend whose call was last begun, -1 before any.
    int lastCallBegun() const { return lastBegun_; }

    // The word numbers (into soundFiles::words) of the call for `bend`, ended by -1.
    static std::array<int, 6> wordsFor(const CarSounds& sounds);

private:
    static constexpr std::size_t queueSize = 32;
    // A queued word; `bend` is the bend number on a call's first word, else -1.
    struct Queued {
        int word;
        int bend;
    };
    void say(int word, int bend);

    std::array<unsigned, soundFiles::words.size()> sounds_{};
    std::array<float, soundFiles::words.size()> lengths_{};  // seconds; 0 for a word not read
    unsigned voice_ = 0;
    std::array<Queued, queueSize> queue_{};  // a ring
    std::size_t head_ = 0;                   // next to say
    std::size_t queued_ = 0;
    float busy_ = 0.0f;  // seconds until the word being said ends
    int calledFrom_ = -1;  // the bends of the last call, first and last
    int calledTo_ = -1;
    int lastBegun_ = -1;
};
