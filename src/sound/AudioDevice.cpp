// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/AudioDevice.h"
#include "platform/audio.h"

std::string AudioDevice::open()
{
    std::string error;
    output_ = platform::openAudioOutput(error);
    // With no device, `output_` stays null, `output()` reports none and whatever is fed from it
    // stays silent.
    if (output_ == nullptr) return "no sound: no audio device (" + error + "); the game goes on silently";
    return {};
}

void AudioDevice::close()
{
    platform::closeAudioOutput(output_);
    // Reset so that `output()` reports no output after closing.
    output_ = nullptr;
}
