#include "platform/display.h"
#include <SDL.h>
#include <GL/gl.h>

namespace platform {

namespace {
SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
bool vsyncPaced = false;

bool modeAvailable(const DisplayRequest& request)
{
    SDL_DisplayMode wanted{};
    wanted.w = request.width;
    wanted.h = request.height;
    wanted.format = request.bitsPerPixel == 32 ? SDL_PIXELFORMAT_RGB888 : 0;
    SDL_DisplayMode closest{};
    if (SDL_GetClosestDisplayMode(0, &wanted, &closest) == nullptr) {
        return false;
    }
    return closest.w == request.width && closest.h == request.height;
}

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

bool keepGlLibraryLoaded()
{
    static const bool loaded = SDL_GL_LoadLibrary(nullptr) == 0;
    return loaded;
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
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !keepGlLibraryLoaded()) {
        return DisplayResult::NoWindow;
    }
    SDL_ShowCursor(SDL_DISABLE);
    if (request.fullScreen && !modeAvailable(request)) {
        return DisplayResult::ModeRefused;
    }
    requestContext(request);
    const Uint32 flags = SDL_WINDOW_OPENGL | (request.fullScreen ? SDL_WINDOW_FULLSCREEN : 0);
    window = SDL_CreateWindow(request.title, 0, 0, request.width, request.height, flags);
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
    if (window != nullptr) {
        SDL_SetWindowFullscreen(window, 0); // back to the desktop's mode
    }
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

void* procedureAddress(const char* name) { return SDL_GL_GetProcAddress(name); }

} // namespace platform
