// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio.h"
#include <AL/al.h>
#include <AL/alc.h>
#include <climits>

namespace platform {

// Holds the opened device and its current context; closeAudioOutput releases both.
struct AudioOutput {
    ALCdevice* device;
    ALCcontext* context;
};

AudioOutput* openAudioOutput(std::string& error)
{
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) {
        error = "no output device could be opened";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    // A context that was created but could not be made current is destroyed and the device is
    // closed, so a failed open leaves nothing open.
    if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
        error = "the output device refused a mixing context";
        if (context != nullptr) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    return new AudioOutput{device, context};
}

void closeAudioOutput(AudioOutput* output)
{
    if (output == nullptr) return;
    // The context stops being current before it is destroyed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(output->context);
    alcCloseDevice(output->device);
    delete output;
}

unsigned makeSound(AudioOutput&, const std::int16_t* samples, std::size_t count, int rate)
{
    // Rejects empty sounds and counts whose byte size, count x 2, would not fit an ALsizei; 0
    // stays free to mean that no sound was made.
    if (count == 0 || count > INT_MAX / 2) return 0;
    // Clears any earlier error so that the checks below see only the errors of this call.
    alGetError();
    ALuint sound = 0;
    alGenBuffers(1, &sound);
    if (alGetError() != AL_NO_ERROR) return 0;
    // Each mono 16-bit sample is two bytes, so count samples make count x 2 bytes.
    alBufferData(sound, AL_FORMAT_MONO16, samples, static_cast<ALsizei>(count * 2), rate);
    if (alGetError() != AL_NO_ERROR) {
        // A buffer that was named but could not be filled is deleted again so it is not lost.
        alDeleteBuffers(1, &sound);
        return 0;
    }
    return sound;
}

void deleteSound(AudioOutput&, unsigned sound)
{
    const ALuint name = sound;
    // 0 is what makeSound returns on failure, so it is skipped.
    if (name != 0) alDeleteBuffers(1, &name);
}

unsigned makeVoice(AudioOutput&)
{
    alGetError();
    ALuint voice = 0;
    alGenSources(1, &voice);
    if (alGetError() != AL_NO_ERROR) return 0;
    // At the listener, so the mix is the same for every voice whatever the listener does.
    alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(voice, AL_POSITION, 0.0f, 0.0f, 0.0f);
    return voice;
}

void deleteVoice(AudioOutput&, unsigned voice)
{
    const ALuint name = voice;
    if (name == 0) return;
    alSourceStop(name);
    alDeleteSources(1, &name);
}

void setVoiceSound(unsigned voice, unsigned sound, bool looping)
{
    // The voice is stopped first because OpenAL changes a source's buffer only while the source is
    // stopped or initial.
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(sound));
    alSourcei(voice, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
}

void setVoiceGain(unsigned voice, float gain) { alSourcef(voice, AL_GAIN, gain); }

void setVoicePitch(unsigned voice, float pitch) { alSourcef(voice, AL_PITCH, pitch); }

void playVoice(unsigned voice) { alSourcePlay(voice); }

void pauseVoice(unsigned voice) { alSourcePause(voice); }

void resumeVoice(unsigned voice)
{
    ALint state = AL_STOPPED;
    // state starts at AL_STOPPED, so a query that fails leaves the voice untouched; only a paused
    // voice is played on.
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    if (state == AL_PAUSED) alSourcePlay(voice);
}

void stopVoice(unsigned voice) { alSourceStop(voice); }

} // namespace platform
