#pragma once
// Depends on platform/audio, sound/CarSounds, sound/SoundFiles and sound/SoundLoad.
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
// calls queue and never talk over each other.
class CoDriver {
public:
    void load(platform::AudioOutput& output, std::vector<std::string>& notices);
    void release(platform::AudioOutput& output);

    // Queues the call for the bend `sounds` shows when it is a new one.
    void listen(const CarSounds& sounds);
    // Starts the next queued word once the last has ended.
    void speak(float gain);
    // Nothing queued, nothing said, no bend called yet.
    void clear();

    unsigned voice() const { return voice_; }

    // The word numbers (into soundFiles::words) of the call for `bend`, ended by -1.
    static std::array<int, 6> wordsFor(const CarSounds& sounds);

private:
    void say(int word);

    static constexpr std::size_t queueSize = 32;
    std::array<unsigned, soundFiles::words.size()> sounds_{};
    unsigned voice_ = 0;
    std::array<int, queueSize> queue_{};  // word numbers, a ring
    std::size_t head_ = 0;                // next to say
    std::size_t queued_ = 0;
    int calledFrom_ = -1;  // the bends of the last call, first and last
    int calledTo_ = -1;
};
