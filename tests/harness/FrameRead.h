#pragma once
#include <GL/gl.h>
#include <cstdint>
#include <vector>

// The 1024x768 picture in the back buffer: RGB, bottom row first.
inline std::vector<std::uint8_t> readBackBuffer()
{
    std::vector<std::uint8_t> pixels(1024 * 768 * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 1024, 768, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}
