// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/CourseMap.h"
#include <GL/gl.h>
#include <algorithm>
#include <cmath>
#include "race/CheckpointList.h"
#include "render/PixelSpace.h"

namespace {

// The map's panel in the lower left corner, clear of the debug line along the bottom edge.
constexpr float boxLeft = 12.0f;
// The panel's corner and size are in pixels of the 1024 x 768 picture, the same space mapPoint
// returns.
constexpr float boxBottom = 44.0f;
constexpr float boxWidth = 240.0f;
constexpr float boxHeight = 150.0f;
constexpr float margin = 10.0f;  // between the panel's edge and the course
constexpr float carLength = 9.0f;  // from the car's mark's middle to its tip, pixels

void drawPanel()
{
    glColor4f(0.0f, 0.0f, 0.0f, 0.45f);
    glRectf(boxLeft, boxBottom, boxLeft + boxWidth, boxBottom + boxHeight);
}

void drawLine(const std::vector<MapPoint>& line)
{
    glLineWidth(2.0f);
    glColor4f(0.9f, 0.9f, 0.9f, 1.0f);
    glBegin(GL_LINE_STRIP);
    for (const MapPoint& p : line) glVertex2f(p.x, p.y);
    glEnd();
}

void drawDot(const MapPoint& p, float size)
{
    glPointSize(size);
    glBegin(GL_POINTS);
    glVertex2f(p.x, p.y);
    glEnd();
}

// An arrowhead at `at` pointing along `forward` as the map shows it.
void drawCar(const MapPoint& at, const Vector4& forward)
{
    // Map y grows northward, that is with -z, as in mapPoint, so the world heading is turned the
    // same way. A heading with no x or z part falls back to pointing north.
    float dx = forward.x, dy = -forward.z;
    const float length = std::hypot(dx, dy);
    if (length > 0.0f) {
        dx /= length;
        dy /= length;
    } else {
        dx = 0.0f;
        dy = 1.0f;
    }
    // The tip lies carLength ahead, and the two back corners lie half (5.4 pixels) behind and half
    // to each side along (-dy, dx). Facing north at (100, 100), the tip is at (100, 109) and the
    // corners at (94.6, 94.6) and (105.4, 94.6).
    const float half = carLength * 0.6f;
    glColor4f(1.0f, 0.85f, 0.1f, 1.0f);
    glBegin(GL_TRIANGLES);
    glVertex2f(at.x + dx * carLength, at.y + dy * carLength);
    glVertex2f(at.x - dx * half - dy * half, at.y - dy * half + dx * half);
    glVertex2f(at.x - dx * half + dy * half, at.y - dy * half - dx * half);
    glEnd();
}

}  // namespace

CourseMap makeCourseMap(const CheckpointList& course)
{
    // The course must not be empty, since the extremes are dereferenced below. The westmost and
    // eastmost checkpoints, then the northmost (least z) and southmost ones, set the extent to
    // fit.
    const auto [left, right] = std::minmax_element(course.positions.begin(), course.positions.end(),
                                                   [](const Vector4& a, const Vector4& b) { return a.x < b.x; });
    const auto [north, south] = std::minmax_element(course.positions.begin(), course.positions.end(),
                                                    [](const Vector4& a, const Vector4& b) { return a.z < b.z; });
    // At least one unit, so a course with no east-west or north-south extent still gets a finite
    // scale.
    const float width = std::max(right->x - left->x, 1.0f);
    const float depth = std::max(south->z - north->z, 1.0f);
    CourseMap map;
    // The tighter fit wins and keeps the aspect. A course 1100 wide and 400 deep gives min(220 /
    // 1100, 130 / 400) = 0.2, so it spans 220 x 80 pixels.
    map.scale = std::min((boxWidth - 2.0f * margin) / width, (boxHeight - 2.0f * margin) / depth);
    // The course's middle on the panel's middle; north (-z) is up.
    map.origin = {boxLeft + boxWidth / 2.0f - (left->x + right->x) / 2.0f * map.scale,
                  boxBottom + boxHeight / 2.0f + (north->z + south->z) / 2.0f * map.scale};
    // Points are mapped only after scale and origin are final; the course's midpoint lands on the
    // panel's middle, (132, 119).
    for (const Vector4& p : course.positions) map.line.push_back(mapPoint(map, p));
    return map;
}

MapPoint mapPoint(const CourseMap& map, const Vector4& world)
{
    // Subtracting z puts smaller z, north, higher in the picture.
    return {map.origin.x + world.x * map.scale, map.origin.y - world.z * map.scale};
}

void drawCourseMap(const CourseMap& map, const MapMarks& marks)
{
    PixelSpace pixels;
    // The order sets the stacking: panel, line, start and finish dots, ghost, and the car last, on
    // top.
    drawPanel();
    drawLine(map.line);
    glColor4f(0.2f, 0.9f, 0.2f, 1.0f);
    // Index 1 is the start line because index 0 is the car's starting place, so at least two
    // points are needed. Each dot takes the colour set just before it.
    drawDot(map.line[1], 7.0f);
    glColor4f(0.95f, 0.2f, 0.2f, 1.0f);
    drawDot(map.line.back(), 7.0f);
    if (marks.ghost) {
        glColor4f(0.7f, 0.85f, 1.0f, 1.0f);
        drawDot(mapPoint(map, *marks.ghost), 6.0f);
    }
    drawCar(mapPoint(map, marks.car), marks.carForward);
}
