#pragma once

// Result codes of window creation and teardown; 0 is success.
enum WindowResult {
    windowOk = 0,
    windowStartUpFailed = 2,
    windowNoContext = 4,
    windowNotCreated = 6,
    windowContextNotReleased = 9,
    windowModeRefused = 14,
};

// Opens the full-screen window with its OpenGL context, sets the projection and runs the
// start-up sequence. fullScreen false opens a normal window of the same size (tests).
int createWindow(const char* title, int width, int height, int bits, bool fullScreen = true);

// Viewport and the game's perspective projection for a client area.
void resizeView(int width, int height);

// Restores the desktop, releases the context and the window and the small font.
int destroyWindow();

// A one-line description of a non-zero result code.
const char* windowResultText(int code);
