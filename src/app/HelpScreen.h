// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <GL/gl.h>

#include "app/Bindings.h"

class Font;

// The help page: the full-screen `picture` with the keys in force printed over it in black and
// the gamepad's buttons in force beside them in white. One frame; the caller presents it.
void drawHelpPage(GLuint picture, Font& font, const Bindings& bindings);
