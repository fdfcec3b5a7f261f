// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/Sound.h"
#include "platform/places.h"
#include "platform/music.h"
#include <algorithm>

Sound::~Sound() { platform::closeMusic(stream_); }

// Volume and playing go back to their start values and any previous stream is closed first, so a
// second init starts afresh.
std::string Sound::init(platform::AudioOutput* output, const std::string& path)
{
    volume = startVolume;
    playing = false;
    platform::closeMusic(stream_);
    stream_ = nullptr;
    // No output is not an error: the player runs silent and gives no notice.
    if (output == nullptr) return {};
    std::string error;
    stream_ = platform::openMusic(*output, platform::readPath(path), error);
    if (stream_ == nullptr) return "no music: " + path + " cannot be played (" + error + ")";
    return {};
}

void Sound::play()
{
    if (stream_ != nullptr) {
        platform::setMusicVolume(*stream_, volume);
        platform::playMusic(*stream_);
    }
    playing = true;
    channelPaused = false;
}

void Sound::stop()
{
    if (stream_ != nullptr) platform::stopMusic(*stream_);
    playing = false;
}

void Sound::togglePause()
{
    // With a stream, its own pause state is read. Without one, the last toggle's value is flipped.
    const bool wasPaused = stream_ != nullptr ? platform::musicPaused(*stream_) : channelPaused;
    channelPaused = !wasPaused;
    if (stream_ != nullptr) platform::setMusicPaused(*stream_, channelPaused);
}

void Sound::volumeUp()
{
    ++volume;
    if (stream_ != nullptr) platform::setMusicVolume(*stream_, volume);
}

void Sound::setVolumePercent(int percent)
{
    // This rounds to the nearest level: 50 gives (12750 + 50) / 100 = 128, and 100 gives exactly
    // 255.
    volume = (std::clamp(percent, 0, 100) * 255 + 50) / 100;
    if (stream_ != nullptr) platform::setMusicVolume(*stream_, volume);
}

void Sound::volumeDown()
{
    // Stops at 0 instead of going negative.
    volume = volume >= 1 ? volume - 1 : 0;
    if (stream_ != nullptr) platform::setMusicVolume(*stream_, volume);
}
