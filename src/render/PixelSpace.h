// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Drawing in the pixels of the 1024 x 768 picture, (0, 0) at its lower left, for as long as one
// lives: both matrices are set for it, and shapes are drawn unlit, untextured, without depth test
// and blended by their alpha. The matrices and that state are put back on leaving, white the
// current colour as every overlay leaves it.
class PixelSpace {
public:
    PixelSpace();
    ~PixelSpace();
    PixelSpace(const PixelSpace&) = delete;
    PixelSpace& operator=(const PixelSpace&) = delete;
};
