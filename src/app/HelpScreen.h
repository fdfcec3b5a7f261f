// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <GL/gl.h>

class Font;

// The help page: the full-screen `picture` with the driving keys printed over it in black and
// the gamepad's controls beside them in white. One frame; the caller presents it.
void drawHelpPage(GLuint picture, Font& font);
