// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/Mipmaps.h"
#include <GL/gl.h>
#include <GL/glu.h>

void buildRgbMipmaps(int width, int height, const unsigned char* pixels)
{
    // GL's default 4-byte row alignment would read past the end of pictures whose row
    // length is not a multiple of four.
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gluBuild2DMipmaps(GL_TEXTURE_2D, 3, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}
