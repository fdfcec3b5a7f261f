// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/Dial.h"
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include "pictures/Lettering.h"
#include "pictures/EdgeShapes.h"
#include "pictures/SpeedometerLayout.h"

namespace {

using namespace speedometer;

// The picture is 256 pixels square, but it covers 256 × 249.6 display units. Each row therefore
// spans 0.975 units, while each column spans exactly one.
constexpr int size = 256;
constexpr float rowHeight = dialHeight / size;  // display units a picture row spans
// The pivot in display units from the picture's top-left corner.
constexpr float centreX = pivotX - dialLeft;
// The layout measures y up from the bottom, but picture rows run down from the top, so y is
// flipped. This gives centre (168, 164.6).
constexpr float centreY = dialHeight - pivotY;
constexpr float faceRadius = 155.0f;
constexpr float rimRadius = 162.0f;
constexpr float scaleRadius = 150.0f;
constexpr float redZoneKmh = 250.0f;

const Rgba white{0.95f, 0.95f, 0.92f, 1.0f};
const Rgba red{0.95f, 0.18f, 0.12f, 1.0f};

// Display point at `radius` from the pivot in the needle's direction for `kmh`.
void scalePoint(float kmh, float radius, float& x, float& y)
{
    const float turn = needleDegrees(kmh) * std::numbers::pi_v<float> / 180.0f;
    // needleDegrees turns counter-clockwise from up, so a positive turn moves left (−sin), and up
    // means smaller picture y (−cos). At 0 km/h the turn is 118°, putting the point left of and
    // below the pivot. At 300 km/h it is −13°, just right of straight up.
    x = centreX - std::sin(turn) * radius;
    y = centreY - std::cos(turn) * radius;
}

template <typename Painter>
void forEachPixel(Image& image, Painter paint)
{
    for (int y = 0; y < image.height; ++y) {
        // The painter receives the pixel index plus its centre in display units.
        for (int x = 0; x < image.width; ++x) paint(x, y, x + 0.5f, (y + 0.5f) * rowHeight);
    }
}

void paintFace(Image& image)
{
    forEachPixel(image, [&](int x, int y, float px, float py) {
        const float dx = px - centreX;
        const float dy = py - centreY;
        const float radius = std::hypot(dx, dy);
        const Rgba centre{0.11f, 0.12f, 0.14f, 0.92f};
        const Rgba edge{0.03f, 0.035f, 0.045f, 0.92f};
        // The face is a radial gradient from centre to edge, cut with an antialiased edge at the
        // rim's outer radius.
        image.paint(x, y, mix(centre, edge, clamp01(radius / faceRadius)), edgeCoverage(rimRadius - radius));
        // Brushed metal rim, lit from the upper left.
        const float light = 0.5f + 0.3f * (-dx - dy) / std::max(radius, 1.0f);
        // This value is positive only in the ring between faceRadius (155) and rimRadius (162).
        const float inRim = std::min(rimRadius - radius, radius - faceRadius);
        image.paint(x, y, {light, light, light * 1.05f, 1.0f}, edgeCoverage(inRim));
    });
}

void paintTicks(Image& image)
{
    forEachPixel(image, [&](int x, int y, float px, float py) {
        // Every pixel tests all 31 ticks, from 0 to 300 in steps of 10. Multiples of 10 are exact
        // in float, so fmod finds the majors at every 50. Majors are 22 units long, minors 10.
        for (float kmh = 0.0f; kmh <= topKmh; kmh += 10.0f) {
            const bool major = std::fmod(kmh, 50.0f) == 0.0f;
            float ax, ay, bx, by;
            scalePoint(kmh, major ? scaleRadius - 22.0f : scaleRadius - 10.0f, ax, ay);
            scalePoint(kmh, scaleRadius, bx, by);
            const float halfWidth = major ? 1.6f : 0.8f;
            const float inside = halfWidth - segmentDistance(px, py, ax, ay, bx, by);
            image.paint(x, y, kmh >= redZoneKmh ? red : white, edgeCoverage(inside));
        }
        // The red band along the top of the scale.
        const float radius = std::hypot(px - centreX, py - centreY);
        const float band = std::min(radius - (scaleRadius - 4.0f), scaleRadius + 1.0f - radius);
        const float startTurn = needleDegrees(redZoneKmh) * std::numbers::pi_v<float> / 180.0f;
        const float endTurn = needleDegrees(topKmh) * std::numbers::pi_v<float> / 180.0f;
        // This is the same angle as needleDegrees in radians, measured counter-clockwise from up,
        // because scalePoint uses x = −sin and y = −cos.
        const float turn = std::atan2(-(px - centreX), -(py - centreY));
        // The angle inside [endTurn, startTurn] times the radius gives an arc length in display
        // units. That lets the band's ends antialias like its curved edges.
        const float along = std::min(startTurn - turn, turn - endTurn) * radius;
        image.paint(x, y, red, edgeCoverage(std::min(band, along)));
    });
}

void paintLabels(Image& image)
{
    const Lettering numbers{17, 700, rowHeight};
    for (int kmh = 0; kmh <= static_cast<int>(topKmh); kmh += 50) {
        float x, y;
        // Labels at 0, 50 … 300 sit 40 units inside the scale, centred across and with the
        // baseline 6 units lower.
        scalePoint(static_cast<float>(kmh), scaleRadius - 40.0f, x, y);
        const std::string text = std::to_string(kmh);
        numbers.draw(image, text, x - numbers.width(text) / 2, y + 6.0f, kmh >= redZoneKmh ? red : white);
    }
    const Lettering unit{13, 400, rowHeight};
    unit.draw(image, "km/h", centreX + 30.0f, centreY + 40.0f, {0.7f, 0.72f, 0.75f, 1.0f});
}

}  // namespace

Image makeDial()
{
    // The ground is transparent, and each later pass composites over the earlier ones.
    Image image(size, size, {0.0f, 0.0f, 0.0f, 0.0f});
    paintFace(image);
    paintTicks(image);
    paintLabels(image);
    return image;
}
