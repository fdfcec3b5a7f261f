// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/Sound.h"
#include "platform/places.h"
#include "platform/music.h"
#include <algorithm>

Sound::~Sound()
{
    platform::closeMusic(stream);
    if (audioOpen) platform::closeAudio();
}

std::string Sound::init(const std::string& path)
{
    volume = startVolume;
    playing = false;
    std::string error;
    audioOpen = platform::openAudio(error);
    if (!audioOpen) return "no sound: no audio device (" + error + "); the game goes on silently";
    stream = platform::openMusic(platform::readPath(path), error);
    if (stream == nullptr) return "no music: " + path + " cannot be played (" + error + ")";
    return {};
}

void Sound::play()
{
    if (stream != nullptr) {
        platform::setMusicVolume(volume);
        platform::playMusic(stream);
    }
    playing = true;
    channelPaused = false;
}

void Sound::stop()
{
    if (stream != nullptr) platform::stopMusic();
    playing = false;
}

void Sound::togglePause()
{
    const bool wasPaused = stream != nullptr ? platform::musicPaused() : channelPaused;
    channelPaused = !wasPaused;
    if (stream != nullptr) platform::setMusicPaused(channelPaused);
}

void Sound::volumeUp()
{
    ++volume;
    if (stream != nullptr) platform::setMusicVolume(volume);
}

void Sound::setVolumePercent(int percent)
{
    volume = (std::clamp(percent, 0, 100) * 255 + 50) / 100;
    if (stream != nullptr) platform::setMusicVolume(volume);
}

void Sound::volumeDown()
{
    volume = volume >= 1 ? volume - 1 : 0;
    if (stream != nullptr) platform::setMusicVolume(volume);
}
