// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/ScreenQuad.h"

void drawScreenQuad(GLuint texture, float width, float height)
{
    // The first push saves the modelview matrix, so the caller must be in modelview mode on entry;
    // the closing pop, made after switching back to modelview, restores it. The texture stays
    // bound afterwards.
    glPushMatrix();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glBindTexture(GL_TEXTURE_2D, texture);
    glLoadIdentity();
    // Top-down projection: y = 0 is the top edge and y = height the bottom, so t = 0, the
    // texture's first row, lands on the bottom edge.
    glOrtho(0.0, width, height, 0.0, 0.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 1.0f);
    glVertex2f(0.0f, 0.0f);
    glTexCoord2f(0.0f, 0.0f);
    glVertex2f(0.0f, height);
    glTexCoord2f(1.0f, 0.0f);
    glVertex2f(width, height);
    glTexCoord2f(1.0f, 1.0f);
    glVertex2f(width, 0.0f);
    glEnd();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}
