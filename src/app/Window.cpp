// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Window.h"
#include <GL/glu.h>
#include "app/App.h"
#include "app/StartUp.h"
#include "platform/canvas.h"
#include "platform/display.h"
#include "platform/keys.h"
#include "platform/pad.h"

namespace {
// The return after the switch covers values outside the enumeration.
int resultFor(platform::DisplayResult result)
{
    switch (result) {
    case platform::DisplayResult::Ok: return windowOk;
    case platform::DisplayResult::NoWindow: return windowNotCreated;
    case platform::DisplayResult::NoContext: return windowNoContext;
    }
    return windowNotCreated;
}
} // namespace

int createWindow(App& app, const char* title, int width, int height, bool fullScreen)
{
    // Keeps the height at least 1 so the aspect ratio in resizeView never divides by zero.
    if (height == 0) {
        height = 1;
    }
    platform::DisplayRequest request;
    request.title = title;
    request.width = width;
    request.height = height;
    request.fullScreen = fullScreen;
    const int result = resultFor(platform::openDisplay(request));
    if (result != windowOk) {
        return result;
    }
    // A canvas failure closes the display it just opened, so nothing is left open on return.
    if (!platform::openCanvas(width, height)) {
        platform::closeDisplay();
        return windowNoCanvas;
    }
    // Pads and key state are ready before initScene, which applies the settings.
    platform::startPads();
    platform::clearKeyStates();
    // The projection is set before initScene so the first frame has one.
    resizeView(width, height);
    // destroyWindow's own result is discarded, so a start-up failure is reported even if the
    // release also fails.
    if (!initScene(app)) {
        destroyWindow(app);
        return windowStartUpFailed;
    }
    return windowOk;
}

void resizeView(int width, int height)
{
    if (height < 1) {
        height = 1;
    }
    // Example: 1280 × 720 gives an aspect of about 1.78.
    const float aspect = static_cast<float>(static_cast<double>(width) / height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glViewport(0, 0, width, height);
    // A 45-degree vertical field of view, with depth from 1 to 5000 units.
    gluPerspective(45.0, aspect, 1.0, 5000.0);
    glMatrixMode(GL_MODELVIEW);
}

// Fonts and car audio are released before the canvas and display while the context is still
// current; windowContextNotReleased is returned only when closing the display fails.
int destroyWindow(App& app)
{
    releaseFonts(app.resources);
    app.carAudio.close();
    platform::closeCanvas();
    const bool released = platform::closeDisplay();
    return released ? windowOk : windowContextNotReleased;
}

// Codes not in the enumeration, windowOk included, fall to the generic text.
const char* windowResultText(int code)
{
    switch (code) {
    case windowStartUpFailed: return "the game data could not be loaded";
    case windowNoContext: return "no OpenGL context with a double-buffered RGBA surface and a depth buffer";
    case windowNotCreated: return "the window could not be created (is a display available?)";
    case windowContextNotReleased: return "the OpenGL context could not be released";
    case windowNoCanvas: return "OpenGL offers no framebuffer objects (GL_ARB_framebuffer_object) to draw the picture into";
    default: return "unknown window error";
    }
}
