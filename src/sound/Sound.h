// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace platform {
struct MusicStream;
}

// The background music: one file streamed from disk, silent until played. Without an audio
// device or a playable file the player runs silently: every command still changes its state.
class Sound {
public:
    static constexpr const char* defaultPath = "../bin/sounds/music/baby.mp3";
    static constexpr int startVolume = 50;

    Sound() = default;
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Opens the audio device and the music file. Returns a one-line notice when the music
    // cannot be heard (no device, file missing or undecodable), empty otherwise.
    std::string init(const std::string& path = defaultPath);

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

    platform::MusicStream* stream = nullptr;
    int volume = 0;
    bool playing = false;
    bool channelPaused = false; // the pause state the last toggle set; play clears it

private:
    bool audioOpen = false;
};
