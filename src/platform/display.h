#pragma once

// The game's one full-screen window with its double-buffered OpenGL context.
namespace platform {

enum class DisplayResult {
    Ok,
    ModeRefused,   // the display cannot show the requested full-screen mode
    NoWindow,
    NoContext,     // no OpenGL context could be created or made current
};

struct DisplayRequest {
    const char* title = "";
    int width = 0;
    int height = 0;
    int bitsPerPixel = 32;
    int depthBits = 16;     // at least this many
    bool fullScreen = true; // tests open a normal window of the same size
};

// Opens the window, hides the cursor and makes the context current. On failure nothing
// stays open except what the result says (a refused mode leaves the cursor hidden).
DisplayResult openDisplay(const DisplayRequest& request);

// Restores the desktop mode and the cursor, then releases the context and the window.
// Returns false when the context could not be released.
bool closeDisplay();

// Opaque handles of the open window and context (null when closed).
void* displayWindow();
void* displayContext();

void swapBuffers();

// True when buffer swaps wait for the display's refresh and the refresh is at most 60 Hz,
// so the swap alone paces frames to 60 a second or fewer.
bool swapIsPaced();

// The OpenGL extension string of the current context, and entry-point lookup through the context.
const char* extensionString();
void* procedureAddress(const char* name);

} // namespace platform
