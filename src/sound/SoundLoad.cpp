// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/SoundLoad.h"
#include "platform/audio.h"
#include "platform/places.h"
#include "sound/WaveFile.h"

// 0 means silent in both failure cases: a file that cannot be read and a sound the output refuses.
// Each case adds exactly one notice.
unsigned loadSound(platform::AudioOutput& output, const std::string& path, std::vector<std::string>& notices)
{
    WaveSound wave;
    const std::string error = readWave(platform::readPath(path), wave);
    if (!error.empty()) {
        notices.push_back(error + "; that sound stays silent");
        return 0;
    }
    const unsigned sound = platform::makeSound(output, wave.samples.data(), wave.samples.size(), wave.rate);
    if (sound == 0) notices.push_back("sound file " + path + ": the audio output refused it; that sound stays silent");
    return sound;
}

unsigned startLoop(platform::AudioOutput& output, unsigned sound)
{
    const unsigned voice = platform::makeVoice(output);
    // A voice is still returned for sound 0, so the caller's voice slot is filled, but nothing is
    // bound to it and it is never played.
    if (voice == 0 || sound == 0) return voice;
    platform::setVoiceSound(voice, sound, true);
    // Gain goes to 0 before playing, so nothing is heard until the first gain is set.
    platform::setVoiceGain(voice, 0.0f);
    platform::playVoice(voice);
    return voice;
}
