// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

// Makes a hidden 1024x768 window's OpenGL compatibility context current, for tests that
// need GL (textures, display lists, drawing) without the whole game. One context serves the
// whole test program and stays until it exits: tearing GL down and up again per test costs
// time and leaves the driver's allocations to a leak checker that can no longer name them.
inline void useSharedGl()
{
    struct Surface {
        SDL_Window* window = nullptr;
        SDL_GLContext context = nullptr;
    };
    static const Surface surface = [] {
        Surface made;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            ADD_FAILURE() << "no video: " << SDL_GetError();
            return made;
        }
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
        made.window = SDL_CreateWindow("test", 0, 0, 1024, 768, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (made.window == nullptr) {
            ADD_FAILURE() << "no window: " << SDL_GetError();
            return made;
        }
        made.context = SDL_GL_CreateContext(made.window);
        if (made.context == nullptr) {
            ADD_FAILURE() << "no GL context: " << SDL_GetError();
        }
        return made;
    }();
    ASSERT_NE(surface.context, nullptr);
    SDL_GL_MakeCurrent(surface.window, surface.context);
}
