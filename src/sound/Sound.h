// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Depends on platform/music.
#include <string>

namespace platform {
struct AudioOutput;
struct MusicStream;
}

// The background music: one MP3 file streamed from disk onto the game's audio output, silent
// until played. Without an output or a playable file the player runs silently: every command
// still changes its state.
class Sound {
public:
    static constexpr const char* defaultPath = "../bin/sounds/music/baby.mp3";
    static constexpr int startVolume = 50;

    Sound() = default;
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Opens the music file to play on `output` (null: no output, silent without a word; the
    // output's opening told why). Returns a one-line notice when the file cannot be played
    // (missing, empty or undecodable), empty otherwise.
    std::string init(platform::AudioOutput* output, const std::string& path = defaultPath);

    void play();
    void stop();
    // Pauses or resumes the music; while stopped it flips the pause state the next play clears.
    void togglePause();
    // One step each; the volume grows without limit (255 and above play at full volume),
    // and does not go below 0.
    void volumeUp();
    void volumeDown();
    // The volume as a share of full, 0 to 100 (for a settings screen); + and - step from there.
    void setVolumePercent(int percent);

    int volume = 0;             // 0 upwards; 255 and above play at full volume
    bool playing = false;       // M last started it (it may have run out since)
    bool channelPaused = false; // the pause state the last toggle set; play clears it

private:
    platform::MusicStream* stream_ = nullptr;
};
