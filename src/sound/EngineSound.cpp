// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/EngineSound.h"
#include <algorithm>
#include <cmath>
#include <numbers>
#include "platform/audio.h"
#include "sound/SoundLoad.h"


// Recordings go in two halves in the same layout as Mix. On-throttle ones fill sounds_[0, count)
// and off-throttle ones fill [count, 2·count). A file that fails gives sound 0, which startLoop
// still answers with a voice that plays nothing.
void EngineSound::load(platform::AudioOutput& output, std::vector<std::string>& notices)
{
    for (std::size_t i = 0; i < count; ++i) {
        const int rpm = soundFiles::engineSpeeds[i];
        sounds_[i] = loadSound(output, soundFiles::engine(rpm, true), notices);
        sounds_[i + count] = loadSound(output, soundFiles::engine(rpm, false), notices);
    }
    // Every voice starts looping now at gain 0, so update only has to change gains and pitches.
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        voices_[i] = startLoop(output, sounds_[i]);
    }
}

void EngineSound::release(platform::AudioOutput& output)
{
    for (unsigned voice : voices_) platform::deleteVoice(output, voice);
    for (unsigned sound : sounds_) platform::deleteSound(output, sound);
    // Both arrays go back to 0 after the deletes, so no handle into the released output is kept.
    voices_ = {};
    sounds_ = {};
}

EngineSound::Mix EngineSound::mixFor(float rpm, float throttle)
{
    const auto& speeds = soundFiles::engineSpeeds;
    const float low = static_cast<float>(speeds.front()), high = static_cast<float>(speeds.back());
    const float r = std::clamp(rpm, low, high);
    std::size_t below = 0;
    while (below + 2 < count && static_cast<float>(speeds[below + 1]) <= r) ++below;
    const float from = static_cast<float>(speeds[below]), to = static_cast<float>(speeds[below + 1]);
    // Equal power across the fade, so the loudness holds between two recordings.
    const float share = (r - from) / (to - from) * std::numbers::pi_v<float> / 2.0f;
    // The clamp keeps both square-root arguments in 0 to 1.
    const float on = std::clamp(throttle, 0.0f, 1.0f);
    Mix mix;
    for (std::size_t i = 0; i < count; ++i) {
        // Every recording gets a pitch, even a silent one. It uses the unclamped rpm, so under 900
        // rpm the lowest pitches fall below 1.
        mix.pitch[i] = mix.pitch[i + count] = rpm / static_cast<float>(speeds[i]);
    }
    // The cos and sin weights square to 1 in sum, and so do the square-rooted throttle shares. For
    // rpm 3000, share is 600/900 · π/2 = π/3, giving weights 0.5 and 0.866. At throttle 0.25 the
    // gains are 0.25 and 0.433 on throttle, and 0.433 and 0.75 off.
    for (const auto& [index, weight] : {std::pair{below, std::cos(share)}, std::pair{below + 1, std::sin(share)}}) {
        mix.gain[index] = weight * std::sqrt(on);
        mix.gain[index + count] = weight * std::sqrt(1.0f - on);
    }
    return mix;
}

void EngineSound::update(float rpm, float throttle, float gain)
{
    const Mix mix = mixFor(rpm, throttle);
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        platform::setVoiceGain(voices_[i], mix.gain[i] * gain);
        // The audio library's pitch range is 0.5 to 2; a silent voice keeps its last pitch in it.
        if (mix.gain[i] > 0.0f) platform::setVoicePitch(voices_[i], std::clamp(mix.pitch[i], 0.5f, 2.0f));
    }
}
