// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Depends on platform/audio (the output it plays on) and platform/mp3 (the file's decoder).
#include <string>

// One MP3 track streamed from its file onto an audio output: a few buffers queued on a voice of
// its own and refilled by a thread of its own, so it plays on whatever the game's loop does.
namespace platform {

struct AudioOutput;
struct MusicStream;

// Opens an MP3 file for streaming on `output`, silent until played; null with a reason.
MusicStream* openMusic(AudioOutput& output, const std::string& path, std::string& error);
// Stops the track and its thread; before the output closes.
void closeMusic(MusicStream* music);

// Starts the track from its beginning, once, unpaused.
void playMusic(MusicStream& music);
void stopMusic(MusicStream& music);
// Held where it is; a pause while stopped holds nothing, and the next play clears it.
bool musicPaused(MusicStream& music);
void setMusicPaused(MusicStream& music, bool paused);

// level 0 (silent) to 255 (full); higher levels play at full volume.
void setMusicVolume(MusicStream& music, int level);

} // namespace platform
