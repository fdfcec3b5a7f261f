// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/music.h"
#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>

namespace platform {

struct MusicStream {
    Mix_Music* track;
};

namespace {

constexpr int mixRate = 44100;
constexpr int mixChunkBytes = 2048;
constexpr int topLevel = 255;

} // namespace

bool openAudio(std::string& error)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(mixRate, MIX_DEFAULT_FORMAT, 2, mixChunkBytes) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

void closeAudio()
{
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MusicStream* openMusic(const std::string& path, std::string& error)
{
    Mix_Music* track = Mix_LoadMUS(path.c_str());
    if (track == nullptr) {
        error = Mix_GetError();
        return nullptr;
    }
    return new MusicStream{track};
}

void closeMusic(MusicStream* music)
{
    if (music == nullptr) return;
    Mix_FreeMusic(music->track);
    delete music;
}

void playMusic(MusicStream* music)
{
    Mix_PlayMusic(music->track, 1);
}

void stopMusic()
{
    Mix_HaltMusic();
}

bool musicPaused()
{
    return Mix_PausedMusic() != 0;
}

void setMusicPaused(bool paused)
{
    if (paused) {
        Mix_PauseMusic();
    } else {
        Mix_ResumeMusic();
    }
}

void setMusicVolume(int level)
{
    const int clamped = std::clamp(level, 0, topLevel);
    Mix_VolumeMusic((clamped * MIX_MAX_VOLUME + topLevel / 2) / topLevel);
}

} // namespace platform
