// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/cursor.h"
#include <SDL.h>

namespace platform {

CursorPosition cursorPosition()
{
    CursorPosition position;
    SDL_GetMouseState(&position.x, &position.y);
    return position;
}

void moveCursor(int x, int y)
{
    // Prefers the window that has mouse focus and falls back to the window of the current GL
    // context. When neither exists, nothing moves.
    SDL_Window* window = SDL_GetMouseFocus();
    if (window == nullptr) {
        window = SDL_GL_GetCurrentWindow();
    }
    if (window != nullptr) {
        SDL_WarpMouseInWindow(window, x, y);
    }
}

void showCursor(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

} // namespace platform
