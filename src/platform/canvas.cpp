// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/canvas.h"
#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL.h>
#include "platform/display.h"

namespace platform {

namespace {
PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
PFNGLGENRENDERBUFFERSPROC genRenderbuffers = nullptr;
PFNGLBINDRENDERBUFFERPROC bindRenderbuffer = nullptr;
PFNGLDELETERENDERBUFFERSPROC deleteRenderbuffers = nullptr;
PFNGLRENDERBUFFERSTORAGEPROC renderbufferStorage = nullptr;
PFNGLFRAMEBUFFERRENDERBUFFERPROC framebufferRenderbuffer = nullptr;
PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;
PFNGLBLITFRAMEBUFFERPROC blitFramebuffer = nullptr;

GLuint framebuffer = 0;
GLuint renderbuffers[2] = {}; // colour, depth
int canvasWidth = 0;
int canvasHeight = 0;

template <typename Entry>
void lookUp(Entry& entry, const char* name)
{
    entry = reinterpret_cast<Entry>(procedureAddress(name));
}

void lookUpEntries()
{
    lookUp(genFramebuffers, "glGenFramebuffers");
    lookUp(bindFramebuffer, "glBindFramebuffer");
    lookUp(deleteFramebuffers, "glDeleteFramebuffers");
    lookUp(genRenderbuffers, "glGenRenderbuffers");
    lookUp(bindRenderbuffer, "glBindRenderbuffer");
    lookUp(deleteRenderbuffers, "glDeleteRenderbuffers");
    lookUp(renderbufferStorage, "glRenderbufferStorage");
    lookUp(framebufferRenderbuffer, "glFramebufferRenderbuffer");
    lookUp(checkFramebufferStatus, "glCheckFramebufferStatus");
    lookUp(blitFramebuffer, "glBlitFramebuffer");
}

void attach(GLuint buffer, GLenum format, GLenum attachment)
{
    bindRenderbuffer(GL_RENDERBUFFER, buffer);
    renderbufferStorage(GL_RENDERBUFFER, format, canvasWidth, canvasHeight);
    framebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}
} // namespace

Placement placePicture(int pictureWidth, int pictureHeight, int windowWidth, int windowHeight)
{
    Placement placed;
    if (pictureWidth <= 0 || pictureHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) {
        return placed;
    }
    // Whole-number cross products keep the shape exact: the wider of the two decides the side
    // that fills the window.
    const long long byWidth = static_cast<long long>(windowWidth) * pictureHeight;
    const long long byHeight = static_cast<long long>(windowHeight) * pictureWidth;
    if (byWidth >= byHeight) {
        placed.height = windowHeight;
        placed.width = static_cast<int>(byHeight / pictureHeight);
    } else {
        placed.width = windowWidth;
        placed.height = static_cast<int>(byWidth / pictureWidth);
    }
    placed.x = (windowWidth - placed.width) / 2;
    placed.y = (windowHeight - placed.height) / 2;
    return placed;
}

bool openCanvas(int width, int height)
{
    if (!hasExtension("GL_ARB_framebuffer_object")) {
        return false;
    }
    lookUpEntries();
    canvasWidth = width;
    canvasHeight = height;
    genFramebuffers(1, &framebuffer);
    bindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    genRenderbuffers(2, renderbuffers);
    attach(renderbuffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(renderbuffers[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (checkFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        closeCanvas();
        return false;
    }
    return true;
}

void closeCanvas()
{
    if (framebuffer == 0) {
        return;
    }
    bindFramebuffer(GL_FRAMEBUFFER, 0);
    deleteRenderbuffers(2, renderbuffers);
    deleteFramebuffers(1, &framebuffer);
    framebuffer = 0;
}

PicturePoint pictureAt(int windowX, int windowY)
{
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(static_cast<SDL_Window*>(displayWindow()), &windowWidth, &windowHeight);
    const Placement placed = placePicture(canvasWidth, canvasHeight, windowWidth, windowHeight);
    if (placed.width <= 0 || placed.height <= 0) return {-1, -1};
    // Placement's origin is the lower left; the window's is the upper left.
    const int top = windowHeight - placed.y - placed.height;
    return {static_cast<int>(static_cast<long long>(windowX - placed.x) * canvasWidth / placed.width),
            static_cast<int>(static_cast<long long>(windowY - top) * canvasHeight / placed.height)};
}

void presentCanvas()
{
    SDL_Window* window = static_cast<SDL_Window*>(displayWindow());
    int windowWidth = 0, windowHeight = 0;
    SDL_GL_GetDrawableSize(window, &windowWidth, &windowHeight);
    const Placement placed = placePicture(canvasWidth, canvasHeight, windowWidth, windowHeight);
    // The game's own clear colour and scissor stay as they were; the saved state includes
    // the picture's draw buffer, so it is restored with the picture bound again.
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_SCISSOR_BIT);
    glDisable(GL_SCISSOR_TEST);
    bindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Bars only where the picture leaves the window uncovered; a window of the picture's shape
    // is covered whole by the copy.
    if (placed.width < windowWidth || placed.height < windowHeight) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Nearest at the picture's own size copies it as it is and costs less than filtering it.
    const GLenum filter = placed.width == canvasWidth && placed.height == canvasHeight ? GL_NEAREST : GL_LINEAR;
    blitFramebuffer(0, 0, canvasWidth, canvasHeight, placed.x, placed.y, placed.x + placed.width,
                    placed.y + placed.height, GL_COLOR_BUFFER_BIT, filter);
    bindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glPopAttrib();
    swapBuffers();
}

} // namespace platform
