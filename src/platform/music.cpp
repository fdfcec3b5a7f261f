// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/music.h"
#include <AL/al.h>
#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>
#include "platform/mp3.h"

namespace platform {

namespace {

// Four buffers of 186 ms each: the thread, waking every 50 ms, keeps well ahead of the mix.
constexpr int bufferCount = 4;
constexpr std::size_t bufferFrames = 8192;
constexpr auto refillEvery = std::chrono::milliseconds(50);
constexpr int topLevel = 255;

} // namespace

struct MusicStream {
    Mp3Reader* reader = nullptr;              // the file, decoded as the buffers need it
    ALuint voice = 0;                         // plays the queue
    std::array<ALuint, bufferCount> buffers{}; // the queue's buffers, refilled in turn
    std::vector<std::int16_t> decoded;        // one buffer's samples, decoded into before queueing
    std::mutex lock;                          // held by every call and the thread's refills
    std::condition_variable wake;             // ends the thread's wait on close
    std::thread feeder;                       // refills the queue
    bool active = false;                      // played and not stopped or run out
    bool paused = false;                      // the pause state set last; play clears it
    bool decodedAll = false;                  // the file has nothing more to queue
    bool closing = false;                     // the thread is to end
};

namespace {

// Decodes the next piece of the file into `buffer` and queues it; nothing at the file's end.
void queueNext(MusicStream& music, ALuint buffer)
{
    if (music.decodedAll) return;
    const std::size_t frames = readMp3(*music.reader, music.decoded.data(), bufferFrames);
    if (frames == 0) {
        music.decodedAll = true;
        return;
    }
    alBufferData(buffer, AL_FORMAT_STEREO16, music.decoded.data(), static_cast<ALsizei>(frames * 4), mp3Rate);
    alSourceQueueBuffers(music.voice, 1, &buffer);
}

// Refills the buffers played through; the track ends once all are played and none is left to
// queue. A voice that ran dry while the file still had music is started again.
void topUp(MusicStream& music)
{
    ALint played = 0;
    alGetSourcei(music.voice, AL_BUFFERS_PROCESSED, &played);
    for (ALint i = 0; i < played; ++i) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(music.voice, 1, &buffer);
        queueNext(music, buffer);
    }
    ALint queued = 0;
    alGetSourcei(music.voice, AL_BUFFERS_QUEUED, &queued);
    if (queued == 0) {
        music.active = false;
        return;
    }
    ALint state = AL_STOPPED;
    alGetSourcei(music.voice, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) alSourcePlay(music.voice);
}

void feed(MusicStream& music)
{
    std::unique_lock<std::mutex> held(music.lock);
    while (!music.closing) {
        music.wake.wait_for(held, refillEvery);
        if (music.active && !music.paused) topUp(music);
    }
}

// Silences the voice and takes every buffer off its queue.
void emptyQueue(MusicStream& music)
{
    alSourceStop(music.voice);
    alSourcei(music.voice, AL_BUFFER, 0);
    music.active = false;
}

} // namespace

MusicStream* openMusic(AudioOutput&, const std::string& path, std::string& error)
{
    Mp3Reader* reader = openMp3(path, error);
    if (reader == nullptr) return nullptr;
    auto* music = new MusicStream;
    music->reader = reader;
    alGetError();
    alGenSources(1, &music->voice);
    alGenBuffers(bufferCount, music->buffers.data());
    if (alGetError() != AL_NO_ERROR) {
        error = "the audio output has no voice left for it";
        alDeleteSources(1, &music->voice);
        alDeleteBuffers(bufferCount, music->buffers.data());
        closeMp3(reader);
        delete music;
        return nullptr;
    }
    // At the listener, as the effects are.
    alSourcei(music->voice, AL_SOURCE_RELATIVE, AL_TRUE);
    music->decoded.resize(2 * bufferFrames);
    music->feeder = std::thread(feed, std::ref(*music));
    return music;
}

void closeMusic(MusicStream* music)
{
    if (music == nullptr) return;
    {
        const std::lock_guard<std::mutex> held(music->lock);
        music->closing = true;
    }
    music->wake.notify_one();
    music->feeder.join();
    emptyQueue(*music);
    alDeleteSources(1, &music->voice);
    alDeleteBuffers(bufferCount, music->buffers.data());
    closeMp3(music->reader);
    delete music;
}

void playMusic(MusicStream& music)
{
    const std::lock_guard<std::mutex> held(music.lock);
    emptyQueue(music);
    music.decodedAll = !rewindMp3(*music.reader);
    for (ALuint buffer : music.buffers) queueNext(music, buffer);
    music.active = true;
    music.paused = false;
    alSourcePlay(music.voice);
}

void stopMusic(MusicStream& music)
{
    const std::lock_guard<std::mutex> held(music.lock);
    emptyQueue(music);
}

bool musicPaused(MusicStream& music)
{
    const std::lock_guard<std::mutex> held(music.lock);
    return music.paused;
}

void setMusicPaused(MusicStream& music, bool paused)
{
    const std::lock_guard<std::mutex> held(music.lock);
    music.paused = paused;
    if (!music.active) return;
    if (paused) {
        alSourcePause(music.voice);
    } else {
        alSourcePlay(music.voice);
    }
}

void setMusicVolume(MusicStream& music, int level)
{
    const std::lock_guard<std::mutex> held(music.lock);
    alSourcef(music.voice, AL_GAIN, static_cast<float>(std::clamp(level, 0, topLevel)) / topLevel);
}

} // namespace platform
