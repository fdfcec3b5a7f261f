// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StatusMessage.h"
#include <GL/gl.h>
#include "platform/clock.h"
#include "render/Font.h"

void StatusMessage::init(double duration)
{
    frequency = platform::counterFrequency();
    secondsPerTick = 1.0f / static_cast<float>(frequency);
    visible = false;
    font = new Font(-24, 400, 4);
    durationMs = duration;
}

void StatusMessage::show(const char* newText)
{
    shownAt = platform::counterNow();
    text = newText;
    visible = true;
}

void StatusMessage::draw()
{
    if (!visible) {
        return;
    }
    const double elapsedMs = static_cast<double>(platform::counterNow() - shownAt) * secondsPerTick * 1000.0;
    if (elapsedMs >= durationMs) {
        visible = false;
        return;
    }
    glDisable(GL_LIGHTING);
    glBindTexture(GL_TEXTURE_2D, 0);
    glPushMatrix();
    glLoadIdentity();
    glTranslatef(0.0f, 0.0f, -1.0f);
    glColor3f(1.0f, 1.0f, 1.0f);
    glRasterPos2f(-0.15f, 0.25f);
    font->print("%s", text.c_str());
    glPopMatrix();
}
