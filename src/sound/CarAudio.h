// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Depends on platform/audio and the sound parts: sound/Gearbox, sound/EngineSound,
// sound/CoDriver, sound/SoundLoad, sound/SoundFiles.
#include <array>
#include <string>
#include <vector>
#include "sound/CarSounds.h"
#include "sound/CoDriver.h"
#include "sound/EngineSound.h"
#include "sound/Gearbox.h"

namespace platform {
struct AudioOutput;
}

// Everything the player's car is heard by: engine through its gearbox, tyres, gravel, wind,
// wall scrapes and impacts, and the co-driver's calls, on one audio output. Fed once a drawn
// frame with what the car does; without an output or a file it stays silent where it must.
class CarAudio {
public:
    CarAudio() = default;
    ~CarAudio();
    CarAudio(const CarAudio&) = delete;
    CarAudio& operator=(const CarAudio&) = delete;

    // Loads the sounds onto `output` (null: none, silent). Returns one line for each sound that
    // cannot be heard (its file missing or damaged), none when all is well.
    std::vector<std::string> init(platform::AudioOutput* output);

    // One drawn frame of `seconds` in which the car did `sounds`; it resumes after a pause.
    void update(const CarSounds& sounds, float seconds);
    // Silences every sound at once, holding where they were (pause, help page, minimised).
    void pause();
    // A new race: silent calls and impacts, the engine at idle, the bends called again.
    void newRace();
    // Lets go of its sounds on the output (the game's window closes); silent from then on.
    void close();

    // Volumes 0 to 100.
    void setEffectsVolume(int percent);
    void setVoiceVolume(int percent);
    void setVoiceOn(bool on);
    bool voiceOn() const { return voiceOn_; }
    // Whether there is an output to hear the car on.
    bool heard() const { return output_ != nullptr; }

    // The engine as the last frame left it (the gear shown beside the speedometer).
    const EngineState& engine() const { return gearbox_.state(); }

    // The sounds' gains for a frame, 0 to 1: what `update` sets, worked out without an output.
    struct Levels {
        float engine = 0.0f;  // louder on throttle
        float tyres = 0.0f;   // squeal, from the wheels' slip
        float gravel = 0.0f;  // wheels on the verge, at speed
        float wind = 0.0f;    // rising with speed
        float scrape = 0.0f;  // sliding along a wall
    };
    static Levels levelsFor(const CarSounds& sounds, float throttle);

private:
    enum Loop { tyres, gravel, wind, scrape, loopCount };
    void hearImpacts(const CarSounds& sounds, float seconds);
    void playImpact(float strength);
    void setLoops(const Levels& levels);
    template <typename Visit> void eachVoice(Visit visit);

    platform::AudioOutput* output_ = nullptr;
    Gearbox gearbox_;
    EngineSound engineSound_;
    CoDriver coDriver_;
    std::array<unsigned, loopCount> loopSounds_{};
    std::array<unsigned, loopCount> loopVoices_{};
    unsigned impactSound_ = 0;
    unsigned impactVoice_ = 0;
    float throttle_ = 0.0f;          // eased towards the pedal, so the sound does not click
    float sinceImpact_ = 1.0f;       // seconds since the last impact was heard
    float lastWall_ = 0.0f;          // the wall contact of the frame before
    float lastVertical_ = 0.0f;      // the chassis's vertical speed the frame before
    int lastOnGround_ = 4;           // wheels on the ground the frame before
    float limiterPhase_ = 0.0f;      // seconds into the limiter's cut
    bool paused_ = false;
    bool voiceOn_ = true;
    float effectsGain_ = 0.8f;
    float voiceGain_ = 1.0f;
};
