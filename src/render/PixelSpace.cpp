// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/PixelSpace.h"
#include <GL/gl.h>

PixelSpace::PixelSpace()
{
    // Saved here and popped by the destructor, so the caller's enables, blend function and texture
    // binding come back.
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_TEXTURE_BIT | GL_LINE_BIT | GL_POINT_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_FOG);
    glBindTexture(GL_TEXTURE_2D, 0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // A 1024 x 768 space with origin lower left, whatever the window's size.
    glOrtho(0.0, 1024.0, 0.0, 768.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
}

PixelSpace::~PixelSpace()
{
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    // The destructor leaves the model-view matrix mode current.
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
    // Set, not restored: with colour tracking on, glColor also sets the material.
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}
