// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct App;

// Result codes of window creation and teardown; 0 is success.
enum WindowResult {
    windowOk = 0,
    windowStartUpFailed = 2,
    windowNoContext = 4,
    windowNotCreated = 6,
    windowContextNotReleased = 9,
    windowNoCanvas = 15,
};

// Opens the window with its OpenGL context and the game's width x height picture, sets the
// projection and runs the start-up sequence. Full screen covers the desktop at its own
// resolution with the picture scaled to fit; fullScreen false opens a resizable window of
// width x height.
int createWindow(App& app, const char* title, int width, int height, bool fullScreen = true);

// Viewport and the game's perspective projection for a picture of width x height.
void resizeView(int width, int height);

// Releases the fonts, the picture, the context and the window.
int destroyWindow(App& app);

// A one-line description of a non-zero result code.
const char* windowResultText(int code);
