// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <GL/gl.h>
#include <cstdint>
#include <vector>

// The game's 1024x768 picture as drawn so far (it draws into its own frame buffer): RGB, bottom row first.
inline std::vector<std::uint8_t> readBackBuffer()
{
    std::vector<std::uint8_t> pixels(1024 * 768 * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 1024, 768, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}
