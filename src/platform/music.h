// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// The audio device and one music track streamed from a file onto it.
namespace platform {

struct MusicStream;

// Opens the default audio device. On failure returns false with a reason.
bool openAudio(std::string& error);
void closeAudio();

// Opens a music file (MP3, OGG, WAV) for streaming; null with a reason on failure.
MusicStream* openMusic(const std::string& path, std::string& error);
void closeMusic(MusicStream* music);

// Starts the track from its beginning, once, unpaused.
void playMusic(MusicStream* music);
void stopMusic();
bool musicPaused();
void setMusicPaused(bool paused);

// level 0 (silent) to 255 (full); higher levels play at full volume.
void setMusicVolume(int level);

} // namespace platform
