#include "app/HelpScreen.h"
#include "render/Font.h"
#include "render/ScreenQuad.h"

namespace {

const struct {
    const char* text;
    float y;
} keyLines[] = {
    {"Forward:       'w'", 0.15f},
    {"Backward:      's'", 0.12f},
    {"Left:          'a'", 0.09f},
    {"Right:         'd'", 0.06f},
    {"Brake:         'space'", 0.03f},
    {"Change Camera: 'x'", 0.0f},
    {"Free Camera:   'c'", -0.03f},
    {"Music on/off:  'm'", -0.06f},
    {"Music pause:   'b'", -0.09f},
    {"Music Volume:  '+' / '-'", -0.12f},
    {"Back on road:  'r'", -0.15f},
    {"New race:      'return'", -0.18f},
    {"Ghost car:     'g'", -0.21f},
};

}  // namespace

void HelpScreen::draw(Font& font) const
{
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glColor3f(1.0f, 1.0f, 1.0f);
    drawScreenQuad(texture, 1024.0f, 768.0f);
    glDisable(GL_LIGHTING);
    glBindTexture(GL_TEXTURE_2D, 0);
    glLoadIdentity();
    glTranslatef(0.0f, 0.0f, -1.0f);
    glColor3f(0.0f, 0.0f, 0.0f);
    for (const auto& line : keyLines) {
        glRasterPos2f(-0.05f, line.y);
        font.print("%s", line.text);
    }
}
