// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/display.h"
#include <SDL.h>
#include <GL/gl.h>
#include <cstring>

namespace platform {

namespace {
SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
bool vsyncPaced = false;

void requestContext(const DisplayRequest& request)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, request.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

// Full screen covers the desktop at its own resolution: the display mode never changes. The
// window is made at the desktop's size and place, so it covers the screen even where no
// window manager applies the full-screen request.
SDL_Window* createFullScreen(const char* title)
{
    SDL_DisplayMode desktop{};
    SDL_Rect bounds{};
    if (SDL_GetDesktopDisplayMode(0, &desktop) != 0 || SDL_GetDisplayBounds(0, &bounds) != 0) {
        return nullptr;
    }
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_FULLSCREEN_DESKTOP;
    return SDL_CreateWindow(title, bounds.x, bounds.y, desktop.w, desktop.h, flags);
}

SDL_Window* createNormal(const DisplayRequest& request)
{
    const int at = SDL_WINDOWPOS_CENTERED;
    return SDL_CreateWindow(request.title, at, at, request.width, request.height,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
}

bool keepGlLibraryLoaded()
{
    static const bool loaded = SDL_GL_LoadLibrary(nullptr) == 0;
    return loaded;
}

// When no window system answers, SDL falls back to drivers that show nothing; the game would
// then run unseen and never end, so such a driver counts as no window.
bool driverShowsWindows()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

void decidePacing()
{
    SDL_DisplayMode mode{};
    const bool vsync = SDL_GL_SetSwapInterval(1) == 0 && SDL_GL_GetSwapInterval() == 1;
    const bool refreshKnown = SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0;
    vsyncPaced = vsync && refreshKnown && mode.refresh_rate <= 60;
}
} // namespace

DisplayResult openDisplay(const DisplayRequest& request)
{
    // Video stays initialised and the GL library loaded until the process ends: a window
    // opened again later (tests do) then finds the same driver.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !driverShowsWindows() || !keepGlLibraryLoaded()) {
        return DisplayResult::NoWindow;
    }
    SDL_ShowCursor(SDL_DISABLE);
    requestContext(request);
    window = request.fullScreen ? createFullScreen(request.title) : createNormal(request);
    if (window == nullptr) {
        closeDisplay();
        return DisplayResult::NoWindow;
    }
    context = SDL_GL_CreateContext(window);
    if (context == nullptr || SDL_GL_MakeCurrent(window, context) != 0) {
        closeDisplay();
        return DisplayResult::NoContext;
    }
    SDL_RaiseWindow(window);
    decidePacing();
    return DisplayResult::Ok;
}

bool closeDisplay()
{
    SDL_ShowCursor(SDL_ENABLE);
    bool released = true;
    if (context != nullptr) {
        released = SDL_GL_MakeCurrent(window, nullptr) == 0;
        SDL_GL_DeleteContext(context);
        context = nullptr;
    }
    if (window != nullptr) {
        SDL_DestroyWindow(window);
        window = nullptr;
    }
    return released;
}

void* displayWindow() { return window; }

void* displayContext() { return context; }

void swapBuffers() { SDL_GL_SwapWindow(window); }

bool swapIsPaced() { return vsyncPaced; }

const char* extensionString()
{
    const GLubyte* extensions = glGetString(GL_EXTENSIONS);
    return extensions != nullptr ? reinterpret_cast<const char*>(extensions) : "";
}

bool hasExtension(const char* name, const char* extensions)
{
    if (name == nullptr || *name == '\0' || std::strchr(name, ' ') != nullptr || extensions == nullptr) {
        return false;
    }
    const std::size_t length = std::strlen(name);
    for (const char* at = std::strstr(extensions, name); at != nullptr; at = std::strstr(at + length, name)) {
        const bool startsWord = at == extensions || at[-1] == ' ';
        const bool endsWord = at[length] == ' ' || at[length] == '\0';
        if (startsWord && endsWord) {
            return true;
        }
    }
    return false;
}

bool hasExtension(const char* name) { return hasExtension(name, extensionString()); }

void* procedureAddress(const char* name) { return SDL_GL_GetProcAddress(name); }

} // namespace platform
