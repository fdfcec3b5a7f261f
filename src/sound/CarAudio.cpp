// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/CarAudio.h"
#include <algorithm>
#include <cmath>
#include "platform/audio.h"
#include "sound/SoundFiles.h"
#include "sound/SoundLoad.h"

namespace {

// Impacts: a new contact this strong (speed change, units a second) is heard; softer ones are
// not, and none follows another within `impactGap` seconds.
constexpr float wallImpact = 1.5f;
constexpr float landingImpact = 6.0f;
constexpr float impactGap = 0.35f;
// Tyres squeal from this much slip (units a second, all wheels together) and at full at `fullSlip`.
constexpr float squealSlip = 6.0f;
// Slip is ramped between 6 and 30: a slip of 18 gives 0.5 before the speed factor.
constexpr float fullSlip = 30.0f;
// The limiter cuts the fuel this often and drops the revs this far each time.
constexpr float limiterCut = 0.08f;
// While the limiter is on, the revs drop by 350 in the second half of each 0.08 s cycle.
constexpr float limiterDrop = 350.0f;

// Maps `from`..`to` onto 0..1 and clamps; for example ramp(18, 6, 30) = 0.5.
float ramp(float value, float from, float to) { return std::clamp((value - from) / (to - from), 0.0f, 1.0f); }

} // namespace

CarAudio::~CarAudio() { close(); }

std::vector<std::string> CarAudio::init(platform::AudioOutput* output)
{
    output_ = output;
    // With a null output, nothing is loaded, no notice is given and `heard()` stays false.
    if (output_ == nullptr) return {};
    std::vector<std::string> notices;
    engineSound_.load(*output_, notices);
    const std::array<const std::string*, loopCount> files{&soundFiles::tyres, &soundFiles::gravel, &soundFiles::wind,
                                                          &soundFiles::scrape};
    for (std::size_t i = 0; i < loopCount; ++i) {
        // The file order must follow the `Loop` enum, because `setLoops` sets the gains by the
        // same index.
        loopSounds_[i] = loadSound(*output_, *files[i], notices);
        loopVoices_[i] = startLoop(*output_, loopSounds_[i]);
    }
    impactSound_ = loadSound(*output_, soundFiles::impact, notices);
    impactVoice_ = platform::makeVoice(*output_);
    // A sound id of 0 means the file did not load, so the voice is left without a sound.
    if (impactSound_ != 0) platform::setVoiceSound(impactVoice_, impactSound_, false);
    coDriver_.load(output_, notices);
    return notices;
}

void CarAudio::close()
{
    // This does nothing without an output, so calling it again, or from the destructor, is
    // harmless.
    if (output_ == nullptr) return;
    engineSound_.release(*output_);
    coDriver_.release(*output_);
    // The voices are deleted before the sounds they play.
    for (unsigned voice : loopVoices_) platform::deleteVoice(*output_, voice);
    for (unsigned sound : loopSounds_) platform::deleteSound(*output_, sound);
    platform::deleteVoice(*output_, impactVoice_);
    platform::deleteSound(*output_, impactSound_);
    output_ = nullptr;
}

template <typename Visit> void CarAudio::eachVoice(Visit visit)
{
    // Every voice the car uses, so that pausing and resuming reach them all.
    for (unsigned voice : engineSound_.voices()) visit(voice);
    for (unsigned voice : loopVoices_) visit(voice);
    visit(impactVoice_);
    visit(coDriver_.voice());
}

CarAudio::Levels CarAudio::levelsFor(const CarSounds& sounds, float throttle)
{
    Levels levels;
    const float speed = std::fabs(sounds.speed);
    // The engine's gain runs from 0.45 with the throttle off to 0.8 with it fully on.
    levels.engine = 0.45f + 0.35f * throttle;
    levels.tyres = ramp(sounds.tyreSlip, squealSlip, fullSlip) * ramp(speed, 1.0f, 8.0f);
    // Each off-road wheel adds a quarter: two wheels at 25 units a second or more give 0.5.
    levels.gravel = static_cast<float>(sounds.wheelsOffRoad) / 4.0f * ramp(speed, 0.5f, 25.0f);
    // The ramp is squared so the wind grows slowly at first: at 45 units a second it is 0.7 × 0.5²
    // = 0.175.
    levels.wind = 0.7f * ramp(speed, 10.0f, 80.0f) * ramp(speed, 10.0f, 80.0f);
    // The scrape sounds only while the chassis is touching a wall.
    levels.scrape = sounds.wallContact > 0.0f ? ramp(speed, 1.0f, 30.0f) : 0.0f;
    return levels;
}

void CarAudio::setLoops(const Levels& levels)
{
    const std::array<float, loopCount> gains{levels.tyres, levels.gravel, levels.wind, levels.scrape};
    // The effects volume scales every loop.
    for (std::size_t i = 0; i < loopCount; ++i) platform::setVoiceGain(loopVoices_[i], gains[i] * effectsGain_);
}

void CarAudio::playImpact(float strength)
{
    // The timer restarts even when there is no impact sound, so `impactGap` applies either way.
    sinceImpact_ = 0.0f;
    if (impactSound_ == 0) return;
    // Stopping first makes a repeated impact start from the beginning of the sound.
    platform::stopVoice(impactVoice_);
    // The gain runs from 0.3 to 1.0 of the effects gain, reaching full at strength 15: strength
    // 7.5 gives 0.35 + 0.3 = 0.65 of it.
    platform::setVoiceGain(impactVoice_, effectsGain_ * ramp(strength, 0.0f, 15.0f) * 0.7f + 0.3f * effectsGain_);
    // Harder impacts sound lower: the pitch falls from 1.1 at strength 0 to 0.8 at 15.
    platform::setVoicePitch(impactVoice_, 1.1f - 0.3f * ramp(strength, 0.0f, 15.0f));
    platform::playVoice(impactVoice_);
}

// A wall hit is a contact that was not there the frame before; a landing is wheels meeting the
// ground after all four were off it, falling fast. One impact, however long the contact lasts.
void CarAudio::hearImpacts(const CarSounds& sounds, float seconds)
{
    sinceImpact_ += seconds;
    const bool newWallHit = sounds.wallContact >= wallImpact && lastWall_ < wallImpact;
    // The falling speed used is the previous frame's, measured while all four wheels were still
    // off the ground.
    const bool landing = lastOnGround_ == 0 && sounds.wheelsOnGround > 0 && -lastVertical_ >= landingImpact;
    if ((newWallHit || landing) && sinceImpact_ >= impactGap) {
        // When a wall hit and a landing come together, the wall contact sets the strength.
        playImpact(newWallHit ? sounds.wallContact : -lastVertical_);
    }
    // The frame's values are stored whether or not an impact was heard, so a long contact counts
    // only once.
    lastWall_ = sounds.wallContact;
    lastVertical_ = sounds.verticalSpeed;
    lastOnGround_ = sounds.wheelsOnGround;
}

void CarAudio::update(const CarSounds& sounds, float seconds)
{
    if (output_ == nullptr) {
        // Without an output, the gearbox is still driven so that `engine()` keeps showing the
        // gear.
        gearbox_.update(sounds.wheelSpin, sounds.throttle);
        return;
    }
    if (paused_) {
        eachVoice([](unsigned voice) { platform::resumeVoice(voice); });
        paused_ = false;
    }
    // The throttle moves toward the pedal by `seconds` × 12 of the gap, capped at all of it: at 60
    // frames a second that is 0.2 of the gap each frame.
    throttle_ += (sounds.throttle - throttle_) * std::min(1.0f, seconds * 12.0f);
    const EngineState& engine = gearbox_.update(sounds.wheelSpin, sounds.throttle);
    // The phase wraps every `limiterCut` seconds while the limiter is on, and goes back to 0 when
    // it is off.
    limiterPhase_ = engine.limiter ? std::fmod(limiterPhase_ + seconds, limiterCut) : 0.0f;
    const float rpm = engine.rpm - (limiterPhase_ > limiterCut / 2.0f ? limiterDrop : 0.0f);
    // The levels use the eased throttle, not the pedal's raw value.
    const Levels levels = levelsFor(sounds, throttle_);
    engineSound_.update(rpm, throttle_, levels.engine * effectsGain_);
    setLoops(levels);
    hearImpacts(sounds, seconds);
    // New calls are heard only with the voice on, but `speak` runs every frame so the queue keeps
    // draining and the gain is updated.
    if (voiceOn_) coDriver_.listen(sounds);
    coDriver_.speak(seconds, voiceGain_);
}

void CarAudio::pause()
{
    // Pausing twice, or pausing without an output, does nothing.
    if (output_ == nullptr || paused_) return;
    eachVoice([](unsigned voice) { platform::pauseVoice(voice); });
    paused_ = true;
}

void CarAudio::newRace()
{
    gearbox_.reset();
    coDriver_.clear();
    // 1 s is already past `impactGap`, so the first hit is heard; four wheels down means the start
    // is not taken for a landing.
    sinceImpact_ = 1.0f;
    lastWall_ = 0.0f;
    lastVertical_ = 0.0f;
    lastOnGround_ = 4;
    if (output_ != nullptr) platform::stopVoice(impactVoice_);
}

// Out-of-range values are clamped first: 150 becomes 1.0 and -5 becomes 0.
void CarAudio::setEffectsVolume(int percent) { effectsGain_ = static_cast<float>(std::clamp(percent, 0, 100)) / 100.0f; }

void CarAudio::setVoiceVolume(int percent) { voiceGain_ = static_cast<float>(std::clamp(percent, 0, 100)) / 100.0f; }

void CarAudio::setVoiceOn(bool on)
{
    voiceOn_ = on;
    // Turning the voice off also drops any calls still queued.
    if (!on) coDriver_.clear();
}
