// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HelpScreen.h"
#include <cstddef>
#include <string>
#include <vector>
#include "render/Font.h"
#include "render/ScreenQuad.h"

namespace {

constexpr float lineStep = 0.028f;     // between two lines, in the page's units
constexpr float firstLine = 0.15f;
constexpr float valueColumn = 0.14f;   // the key or button, right of its label

// A line of the page: what is done, and with which key or button.
struct Line {
    std::string label;
    std::string value;
};

// The keys of the game's own commands, which cannot be rebound.
const Line fixedKeyLines[] = {
    {"Music on/off", "M"}, {"Music pause", "B"}, {"Music volume", "+ / -"}, {"Co-driver", "V"}};

void printLines(Font& font, const std::vector<Line>& lines, float x, float top)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float y = top - lineStep * static_cast<float>(i);
        glRasterPos2f(x, y);
        font.print("%s", lines[i].label.c_str());
        glRasterPos2f(x + valueColumn, y);
        font.print("%s", lines[i].value.c_str());
    }
}

std::vector<Line> keyLines(const Bindings& bindings)
{
    std::vector<Line> lines;
    for (std::size_t i = 0; i < actionCount; ++i) {
        lines.push_back({actionLabel(static_cast<Action>(i)), platform::keyName(bindings.keys[i])});
    }
    lines.insert(lines.end(), std::begin(fixedKeyLines), std::end(fixedKeyLines));
    return lines;
}

// The gamepad's controls, beside the keys' card over the dark mountains.
std::vector<Line> padLines(const Bindings& bindings)
{
    std::vector<Line> lines{{"Gamepad", ""}, {"", ""}, {"Steer", "left stick"}};
    for (std::size_t i = 0; i < actionCount; ++i) {
        if (bindings.pad[i] == platform::PadButton::None) continue;
        lines.push_back({actionLabel(static_cast<Action>(i)), platform::padButtonName(bindings.pad[i])});
    }
    return lines;
}

}  // namespace

void drawHelpPage(GLuint picture, Font& font, const Bindings& bindings)
{
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glColor3f(1.0f, 1.0f, 1.0f);
    drawScreenQuad(picture, 1024.0f, 768.0f);
    glDisable(GL_LIGHTING);
    glBindTexture(GL_TEXTURE_2D, 0);
    glLoadIdentity();
    glTranslatef(0.0f, 0.0f, -1.0f);
    glColor3f(0.0f, 0.0f, 0.0f);
    printLines(font, keyLines(bindings), -0.05f, firstLine);
    glColor3f(1.0f, 1.0f, 1.0f);
    printLines(font, padLines(bindings), 0.24f, firstLine + 2 * lineStep);
}
