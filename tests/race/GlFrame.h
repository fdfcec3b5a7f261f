// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <GL/gl.h>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>
#include "app/Window.h"
#include "harness/FrameRead.h"
#include "harness/GlContext.h"

// The shared GL context, current, with the game's projection and an identity model-view matrix.
inline void useGl()
{
    useSharedGl();
    resizeView(1024, 768);
    glLoadIdentity();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Pixels of the colour (r, g, b), each within 2 of 255 times the given value.
inline int pixelsOf(const std::vector<std::uint8_t>& frame, float r, float g, float b)
{
    const float wanted[3] = {r, g, b};
    int count = 0;
    for (std::size_t i = 0; i < frame.size(); i += 3) {
        bool match = true;
        for (int k = 0; k < 3; ++k) match = match && std::abs(frame[i + k] - std::lround(wanted[k] * 255)) <= 2;
        count += match ? 1 : 0;
    }
    return count;
}

// Pixels that are not black.
inline int litPixels(const std::vector<std::uint8_t>& frame)
{
    return static_cast<int>(frame.size() / 3) - pixelsOf(frame, 0, 0, 0);
}
