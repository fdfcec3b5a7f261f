// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The mouse cursor in window coordinates (the window covers the screen).
namespace platform {

struct CursorPosition {
    int x = 0;
    int y = 0;
};

CursorPosition cursorPosition();
void moveCursor(int x, int y);
void showCursor(bool visible);

} // namespace platform
