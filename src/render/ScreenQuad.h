// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <GL/gl.h>

// Draws `texture` over the whole screen from (0, 0) to (width, height), its first row along the
// bottom edge, in the current colour and blend state; the matrices are restored afterwards.
void drawScreenQuad(GLuint texture, float width, float height);
