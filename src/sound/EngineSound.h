// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Depends on platform/audio, sound/SoundFiles and sound/SoundLoad.
#include <array>
#include <string>
#include <vector>
#include "sound/SoundFiles.h"

namespace platform {
struct AudioOutput;
}

// The engine's recordings, all looping at once: at each moment the two made nearest the
// engine's speed sound, cross-faded, each pitched from the speed it was made at; on and off
// throttle recordings are blended by the throttle.
class EngineSound {
public:
    // Loads the recordings; a file that cannot be read adds one line to `notices` and that
    // recording stays silent.
    void load(platform::AudioOutput& output, std::vector<std::string>& notices);
    void release(platform::AudioOutput& output);

    // Gains and pitches for `rpm` and `throttle` (0 to 1) at overall `gain`.
    void update(float rpm, float throttle, float gain);
    // Each recording's gain and pitch for `rpm` at throttle blend `throttle`: index i is the
    // on-throttle recording at engineSpeeds[i], i + count the off-throttle one.
    static constexpr std::size_t count = soundFiles::engineSpeeds.size();
    struct Mix {
        std::array<float, 2 * count> gain{};   // 0 (silent) to 1
        std::array<float, 2 * count> pitch{};  // engine speed over the recording's own
    };
    static Mix mixFor(float rpm, float throttle);

    const std::array<unsigned, 2 * count>& voices() const { return voices_; }

private:
    std::array<unsigned, 2 * count> sounds_{};
    std::array<unsigned, 2 * count> voices_{};
};
