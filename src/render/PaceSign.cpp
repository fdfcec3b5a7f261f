// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/PaceSign.h"
#include <GL/gl.h>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>
#include "race/PaceNotes.h"
#include "render/Font.h"
#include "render/PixelSpace.h"

namespace {

constexpr float centreX = 512.0f;  // the panel's middle, pixels
constexpr float centreY = 704.0f;
constexpr float halfWidth = 56.0f;
constexpr float halfHeight = 48.0f;
constexpr float shaft = 6.0f;      // half the arrow's width
constexpr float headHalf = 14.0f;  // half the arrowhead's base
constexpr float headLength = 16.0f;
constexpr float stem = 26.0f;      // the straight foot before the turn
constexpr int arcSteps = 12;
constexpr float numberOffset = 36.0f;  // the grade's number from the middle, away from the turn

// How far the arrow turns for each grade, degrees: hairpin, then 1 to 6.
constexpr float arrowTurn[] = {180.0f, 125.0f, 100.0f, 80.0f, 60.0f, 40.0f, 20.0f};
static_assert(Bend::hairpin == 0);

struct Point {
    float x, y;
};

// The arrow around the panel's middle: the shaft's edges in pairs, up its stem and round its
// turn, then the three corners of the head at the shaft's end.
using Arrow = std::vector<Point>;
constexpr std::size_t headCorners = 3;

// Adds the shaft's two edges at `at`, across the direction `d`.
void addShaftPair(Arrow& arrow, Point at, Point d)
{
    arrow.push_back({at.x - d.y * shaft, at.y + d.x * shaft});
    arrow.push_back({at.x + d.y * shaft, at.y - d.x * shaft});
}

// Moves the arrow so that what it covers is centred on (x, 0).
void centre(Arrow& arrow, float x)
{
    const auto [left, right] =
        std::minmax_element(arrow.begin(), arrow.end(), [](Point a, Point b) { return a.x < b.x; });
    const auto [bottom, top] =
        std::minmax_element(arrow.begin(), arrow.end(), [](Point a, Point b) { return a.y < b.y; });
    const float dx = x - (left->x + right->x) / 2.0f, dy = -(bottom->y + top->y) / 2.0f;
    for (Point& p : arrow) p = {p.x + dx, p.y + dy};
}

// An arrow up that turns `turnDegrees` to the right for `side` 1, to the left for -1.
Arrow arrowShape(float turnDegrees, float side)
{
    const float radius = turnDegrees >= 180.0f ? 14.0f : 20.0f;
    Arrow arrow;
    Point at{0.0f, 0.0f};
    Point d{0.0f, 1.0f};
    addShaftPair(arrow, at, d);
    at.y = stem;
    const float step = turnDegrees * std::numbers::pi_v<float> / 180.0f / arcSteps;
    for (int i = 0; i <= arcSteps; ++i) {
        if (i > 0) {
            const float mid = step * (static_cast<float>(i) - 0.5f);  // from straight up, towards `side`
            const float chord = 2.0f * radius * std::sin(step / 2.0f);
            at = {at.x + side * std::sin(mid) * chord, at.y + std::cos(mid) * chord};
            d = {side * std::sin(step * static_cast<float>(i)), std::cos(step * static_cast<float>(i))};
        }
        addShaftPair(arrow, at, d);
    }
    arrow.push_back({at.x - d.y * headHalf, at.y + d.x * headHalf});
    arrow.push_back({at.x + d.y * headHalf, at.y - d.x * headHalf});
    arrow.push_back({at.x + d.x * headLength, at.y + d.y * headLength});
    return arrow;
}

void drawArrow(const Arrow& arrow)
{
    const std::size_t shaftEnd = arrow.size() - headCorners;
    glBegin(GL_QUAD_STRIP);
    for (std::size_t i = 0; i < shaftEnd; ++i) glVertex2f(centreX + arrow[i].x, centreY + arrow[i].y);
    glEnd();
    glBegin(GL_TRIANGLES);
    for (std::size_t i = shaftEnd; i < arrow.size(); ++i) glVertex2f(centreX + arrow[i].x, centreY + arrow[i].y);
    glEnd();
}

void drawPanel(bool hairpin)
{
    if (hairpin) {
        glColor4f(0.65f, 0.05f, 0.05f, 0.8f);
    } else {
        glColor4f(0.0f, 0.0f, 0.0f, 0.55f);
    }
    glRectf(centreX - halfWidth, centreY - halfHeight, centreX + halfWidth, centreY + halfHeight);
}

}  // namespace

void drawPaceSign(Font& font, const Bend& bend)
{
    const bool hairpin = bend.grade == Bend::hairpin;
    const float side = bend.left ? -1.0f : 1.0f;
    PixelSpace pixels;
    drawPanel(hairpin);
    Arrow arrow = arrowShape(arrowTurn[bend.grade], side);
    // Beside the number, else in the middle.
    centre(arrow, hairpin ? 0.0f : side * numberOffset / 3.0f);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    drawArrow(arrow);
    if (hairpin) return;
    const std::string number = std::to_string(bend.grade);
    glWindowPos2f(centreX - side * numberOffset - static_cast<float>(font.width(number)) / 2.0f, centreY - 8.0f);
    font.print("%s", number.c_str());
}
