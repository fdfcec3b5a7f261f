// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StatusMessage.h"
#include <GL/gl.h>
#include "platform/clock.h"
#include "render/Font.h"

// Showing restarts the three-second window, even for the same text.
void StatusMessage::show(const std::string& text)
{
    shownAt_ = platform::counterNow();
    text_ = text;
    shown_ = true;
}

std::string StatusMessage::shownText() const
{
    // Counter ticks are turned into milliseconds; at 1,000,000 ticks a second, 2,500,000 ticks
    // give 2500 ms, still under 3000, so the text is shown.
    const double elapsedMs = static_cast<double>(platform::counterNow() - shownAt_) * 1000.0 /
                             static_cast<double>(platform::counterFrequency());
    // shown_ keeps the text hidden before the first show, when shownAt_ is 0 and the elapsed time
    // is meaningless.
    return shown_ && elapsedMs < durationMs ? text_ : std::string();
}

void StatusMessage::draw(Font& font) const
{
    const std::string text = shownText();
    if (text.empty()) return;
    glDisable(GL_LIGHTING);
    // Unbinding the texture keeps the text from being drawn through whatever texture was bound
    // last.
    glBindTexture(GL_TEXTURE_2D, 0);
    glPushMatrix();
    glLoadIdentity();
    glTranslatef(0.0f, 0.0f, -1.0f);
    glColor3f(1.0f, 1.0f, 1.0f);
    glRasterPos2f(-0.15f, 0.25f);
    font.print("%s", text.c_str());
    glPopMatrix();
}
