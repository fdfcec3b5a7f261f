// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// The effects' audio output: one device, sounds held in memory and voices that play them with
// their own gain and pitch, mixed by the audio library's own thread. Voices are not placed in
// space: every one sounds at the listener.
namespace platform {

struct AudioOutput;

// Opens the default output device; null with a reason when there is none.
AudioOutput* openAudioOutput(std::string& error);
void closeAudioOutput(AudioOutput* output);

// A mono 16-bit sound copied into the output's memory; 0 when it could not be made.
unsigned makeSound(AudioOutput& output, const std::int16_t* samples, std::size_t count, int rate);
void deleteSound(AudioOutput& output, unsigned sound);

// A voice; 0 when no more can be made.
unsigned makeVoice(AudioOutput& output);
void deleteVoice(AudioOutput& output, unsigned voice);

// The sound the voice plays (0 for none), from its start, once or round and round.
void setVoiceSound(unsigned voice, unsigned sound, bool looping);
// Gain 0 (silent) to 1; pitch 1 plays the sound as it was made, 2 an octave up.
void setVoiceGain(unsigned voice, float gain);
void setVoicePitch(unsigned voice, float pitch);
void playVoice(unsigned voice);
// Holds a playing voice where it is; resume plays on from there (a voice not held stays as it is).
void pauseVoice(unsigned voice);
void resumeVoice(unsigned voice);
void stopVoice(unsigned voice);

} // namespace platform
