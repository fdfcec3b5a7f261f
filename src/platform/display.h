// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game's one window with its double-buffered OpenGL context: full screen over the desktop
// as it is (the display mode is never switched), or a normal resizable window.
namespace platform {

enum class DisplayResult {
    Ok,
    NoWindow,
    NoContext,     // no OpenGL context could be created or made current
};

struct DisplayRequest {
    const char* title = "";
    int width = 0;          // the normal window's size; full screen takes the desktop's
    int height = 0;
    int depthBits = 16;     // at least this many
    bool fullScreen = true;
};

// Opens the window, hides the cursor and makes the context current. On failure nothing
// stays open.
DisplayResult openDisplay(const DisplayRequest& request);

// Shows the cursor again, then releases the context and the window.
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

// Whole-word search of `name` in a space-separated extension list, and in the current
// context's extension string (the procedure lookup answers for unknown names too).
bool hasExtension(const char* name, const char* extensions);
bool hasExtension(const char* name);

} // namespace platform
