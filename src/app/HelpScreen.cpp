#include "app/HelpScreen.h"
#include <cstddef>
#include "render/Font.h"
#include "render/ScreenQuad.h"

namespace {

struct Line {
    const char* text;
    float y;
};

const Line keyLines[] = {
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
    {"Co-driver:     'v'", -0.24f},
};

// The gamepad's controls, beside the keys' card over the dark mountains.
const Line padLines[] = {
    {"Gamepad", 0.21f},
    {"Steer:         left stick", 0.15f},
    {"Forward:       right trigger", 0.12f},
    {"Backward:      left trigger", 0.09f},
    {"Brake:         A", 0.06f},
    {"Back on road:  Y", 0.03f},
    {"New race:      Back", 0.0f},
    {"Pause:         Start", -0.03f},
};

template <std::size_t count>
void printLines(Font& font, const Line (&lines)[count], float x)
{
    for (const Line& line : lines) {
        glRasterPos2f(x, line.y);
        font.print("%s", line.text);
    }
}

}  // namespace

void HelpScreen::draw(Font& font) const
{
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glColor3f(1.0f, 1.0f, 1.0f);
    drawScreenQuad(texture, 1024.0f, 768.0f);
    glDisable(GL_LIGHTING);
    // Lighting off and no texture bound, so the text comes out in the plain colour set just before
    // it.
    glBindTexture(GL_TEXTURE_2D, 0);
    glLoadIdentity();
    // The text is drawn one unit in front of the eye, where the tables' x and y positions are
    // measured.
    glTranslatef(0.0f, 0.0f, -1.0f);
    glColor3f(0.0f, 0.0f, 0.0f);
    printLines(font, keyLines, -0.05f);
    glColor3f(1.0f, 1.0f, 1.0f);
    printLines(font, padLines, 0.24f);
}
