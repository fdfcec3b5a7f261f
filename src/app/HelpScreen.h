// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <GL/gl.h>

class Font;

// The help page: a full-screen picture with the driving keys printed over it in black and the
// gamepad's controls beside them in white.
class HelpScreen {
public:
    void init(GLuint picture) { texture = picture; }
    // Draws one frame of the page; the caller presents it.
    void draw(Font& font) const;

    GLuint texture = 0;
};
