// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Depends on platform/audio.
#include <string>

namespace platform {
struct AudioOutput;
}

// The game's one audio output, shared by the car's sounds and the music: opened once, closed
// after everything that plays on it is gone.
class AudioDevice {
public:
    AudioDevice() = default;
    ~AudioDevice() { close(); }
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Opens the default output. Returns one line when there is none (the game goes on
    // silently), empty otherwise.
    std::string open();
    // Closes the output; whatever played on it must be closed first.
    void close();
    // The output, null when there is none.
    platform::AudioOutput* output() const { return output_; }

private:
    platform::AudioOutput* output_ = nullptr;
};
