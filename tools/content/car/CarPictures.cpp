// SPDX-License-Identifier: GPL-3.0-or-later
#include "car/CarPictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "car/CarShape.h"
#include "pictures/Colour.h"
#include "pictures/Glyphs.h"

namespace world {

namespace {

using namespace car;

// The model space the body picture covers, a little beyond the body all round.
constexpr double xLow = tail - 0.1, xHigh = nose + 0.1;
constexpr double yLow = sill - 0.1, yHigh = roof + 0.1;
constexpr double zHalf = halfWidth + 0.1;

// Bands of the picture from its bottom (v 0) up, in the order of BodyView.
constexpr double bandFrom[] = {0.0, 0.125, 0.25, 0.43, 0.45, 0.725};
constexpr double bandTo[] = {0.125, 0.25, 0.43, 0.45, 0.725, 1.0};

// The game's light gives blue a little less than red and green: the white carries more.
const Colour white{0.9, 0.91, 1.0}, blue{0.05, 0.15, 0.5}, red{0.85, 0.1, 0.08}, black{0.06, 0.06, 0.07};

double smoothstep(double from, double to, double t)
{
    t = std::clamp((t - from) / (to - from), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// A place within a view's band: for the side views it stands for x and y, for the top and
// underside x and z, for the ends z and y.
struct BandPoint {
    double a; // across the band, 0 to 1
    double b; // up the band, 0 to 1
};

BandPoint bandPoint(BodyView view, const Vec3& p)
{
    const double along = (p.x - xLow) / (xHigh - xLow), up = (p.y - yLow) / (yHigh - yLow);
    const double right = (p.z + zHalf) / (2.0 * zHalf);
    switch (view) {
    case BodyView::Right: return {along, up};
    case BodyView::Left: return {1.0 - along, up};
    case BodyView::Top:
    case BodyView::Under: return {along, right};
    case BodyView::Front: return {1.0 - right, up};
    case BodyView::Rear: return {right, up};
    }
    return {};
}

// The model point a band point shows; the coordinate the view looks along is left 0.
Vec3 modelPoint(BodyView view, const BandPoint& at)
{
    const double x = xLow + at.a * (xHigh - xLow), y = yLow + at.b * (yHigh - yLow);
    switch (view) {
    case BodyView::Right: return {x, y, 0.0};
    case BodyView::Left: return {xHigh - at.a * (xHigh - xLow), y, 0.0};
    case BodyView::Top:
    case BodyView::Under: return {x, 0.0, -zHalf + at.b * 2.0 * zHalf};
    case BodyView::Front: return {0.0, y, zHalf - at.a * 2.0 * zHalf};
    case BodyView::Rear: return {0.0, y, -zHalf + at.a * 2.0 * zHalf};
    }
    return {};
}

// Whether `text`, `height` tall, is inked at (across, down) from its top centre.
bool lettering(const std::string& text, double height, double across, double down)
{
    const double cell = height / 7.0;
    return textInk(text, static_cast<int>(std::floor(across / cell + textColumns(text) * 0.5)),
                   static_cast<int>(std::floor(down / cell)));
}

// Paints `c` from a white plate with a black rim and the start number, centred on
// (across, down) = (0, 0), when the point lies on the plate.
void numberPlate(double across, double down, double halfWide, double halfHigh, Colour& c)
{
    if (std::abs(across) > halfWide || std::abs(down) > halfHigh) return;
    const double rim = halfHigh * 0.12;
    const bool edge = std::abs(across) > halfWide - rim || std::abs(down) > halfHigh - rim;
    const double digits = halfHigh * 1.35;
    c = edge || lettering(startNumber, digits, across, down + digits * 0.5) ? black : white;
}

// The blue band along the lower body rises toward the tail; a red stripe runs above it.
Colour bandColour(double x, double y)
{
    const double top = 0.2 - 0.25 * (x - tail) / (nose - tail);
    if (y < top) return blue;
    return y < top + 0.09 ? red : white;
}

Colour sideColour(double x, double y, bool right)
{
    // Lettering reads toward the front on the right side and toward the rear on the left.
    const double forward = right ? 1.0 : -1.0;
    Colour c = bandColour(x, y);
    if (lettering("RALLODEX", 0.2, forward * (x - 0.4), -0.15 - y)) c = white;
    numberPlate(forward * (x - 0.9), 0.33 - y, 0.55, 0.25, c);
    const bool doorLine = std::abs(x - doorFront) < 0.012 || std::abs(x - doorRear) < 0.012;
    if (doorLine && y > -0.35 && y < belt - 0.02) c = scaled(c, 0.45);
    if (x > doorRear + 0.1 && x < doorRear + 0.4 && y > 0.5 && y < 0.55) c = black; // door handle
    return scaled(c, 0.78 + 0.22 * smoothstep(sill, belt, y));
}

Colour topColour(double x, double z)
{
    Colour c = std::abs(std::abs(z) - 0.83) < 0.11 ? blue : white;
    // The roof number reads from behind the car: its top toward the front.
    if (lettering(startNumber, 0.85, z, -0.4 - x)) c = black;
    return scaled(c, 1.0 - 0.15 * smoothstep(1.1, 1.5, std::abs(z)));
}

Colour frontColour(double z, double y)
{
    Colour c = bandColour(nose, y);
    const bool grille = std::abs(z) < 0.7 && y > -0.12 && y < 0.2;
    if (grille) c = std::fmod(y + 1.0, 0.06) < 0.015 ? Colour{0.22, 0.22, 0.24} : black;
    if (std::abs(z) < 1.05 && y > -0.42 && y < -0.22) c = black; // air intake
    return scaled(c, 0.9);
}

Colour rearColour(double z, double y)
{
    Colour c = bandColour(tail, y);
    numberPlate(z, -0.02 - y, 0.45, 0.12, c);
    return scaled(c, 0.9);
}

Colour bodyColour(BodyView view, const Vec3& p)
{
    switch (view) {
    case BodyView::Right: return sideColour(p.x, p.y, true);
    case BodyView::Left: return sideColour(p.x, p.y, false);
    case BodyView::Top: return topColour(p.x, p.z);
    case BodyView::Under: return black;
    case BodyView::Front: return frontColour(p.z, p.y);
    case BodyView::Rear: return rearColour(p.z, p.y);
    }
    return white;
}

// Each pixel averages four samples, so lettering and stripes keep clean edges.
template <typename Paint>
void paintSmooth(Image& im, Paint paint)
{
    for (int y = 0; y < im.height; ++y)
        for (int x = 0; x < im.width; ++x) {
            Colour sum{0.0, 0.0, 0.0};
            for (double dy : {0.25, 0.75})
                for (double dx : {0.25, 0.75}) {
                    // Picture row 0 is the top: v = 1 - row / height.
                    const Colour c = paint((x + dx) / im.width, 1.0 - (y + dy) / im.height);
                    sum = {sum.r + c.r * 0.25, sum.g + c.g * 0.25, sum.b + c.b * 0.25};
                }
            put(im, x, y, sum);
        }
}

} // namespace

BodyView bodyViewFacing(const Vec3& normal)
{
    const double ax = std::abs(normal.x), ay = std::abs(normal.y), az = std::abs(normal.z);
    if (ay >= ax && ay >= az) return normal.y > 0.0 ? BodyView::Top : BodyView::Under;
    if (az >= ax) return normal.z > 0.0 ? BodyView::Right : BodyView::Left;
    return normal.x > 0.0 ? BodyView::Front : BodyView::Rear;
}

std::array<double, 2> bodyUv(BodyView view, const Vec3& p)
{
    const auto band = static_cast<std::size_t>(view);
    const BandPoint at = bandPoint(view, p);
    return {at.a, bandFrom[band] + at.b * (bandTo[band] - bandFrom[band])};
}

void paintCarBody(Image& im)
{
    paintSmooth(im, [](double u, double v) {
        std::size_t band = 0;
        while (band + 1 < std::size(bandFrom) && v >= bandTo[band]) ++band;
        const auto view = static_cast<BodyView>(band);
        const double b = (v - bandFrom[band]) / (bandTo[band] - bandFrom[band]);
        return bodyColour(view, modelPoint(view, {u, b}));
    });
}

void paintCarGlass(Image& im)
{
    // How far the slanted pillars lean in, across the picture, from the foot to the top.
    constexpr double footLength = glassFootFront - glassFootRear;
    constexpr double rearLean = (glassTopRear - glassFootRear) / footLength;
    constexpr double frontLean = (glassFootFront - glassTopFront) / footLength;
    constexpr double sideLean = (glassFootHalf - glassTopHalf) / (2.0 * glassFootHalf);
    constexpr double middlePillar = (doorRear - glassFootRear) / footLength;
    paintSmooth(im, [](double u, double v) {
        const bool side = v >= 0.5;
        const double h = side ? v * 2.0 - 1.0 : v * 2.0; // up within the half
        const double from = h * (side ? rearLean : sideLean), to = 1.0 - h * (side ? frontLean : sideLean);
        const bool frame = u < from + 0.03 || u > to - 0.03 || h < 0.07 || h > 0.93;
        const bool pillar = side && (u < from + 0.1 || std::abs(u - middlePillar) < 0.02);
        const bool sunStrip = !side && h > 0.76;
        // Windscreen and rear window are some 2.5 times as wide as high: letters keep their shape.
        if (sunStrip && !frame && lettering("RALLODEX", 0.12, (u - 0.5) * 2.5, 0.9 - h)) return white;
        if (frame || pillar || sunStrip) return black;
        // A soft streak of reflected sky across the dark glass.
        const double streak = std::max(0.0, 1.0 - std::abs(u * 0.7 + h - 0.9) * 5.0);
        return mix({0.08, 0.1, 0.14}, {0.3, 0.36, 0.44}, streak * 0.6 + h * 0.2);
    });
}

void paintCarWheel(Image& im)
{
    paintSmooth(im, [](double u, double v) {
        if (u < 0.5) {
            // Blocks of tread, staggered across the tyre.
            const int across = static_cast<int>(v * 8.0), around = static_cast<int>(u * 64.0 + (across % 2) * 0.5);
            return around % 2 == 0 ? Colour{0.13, 0.13, 0.14} : Colour{0.06, 0.06, 0.07};
        }
        const double dx = (u - 0.75) * 4.0, dy = (v - 0.5) * 2.0;
        const double r = std::hypot(dx, dy), a = std::atan2(dy, dx);
        if (r > 0.68) return scaled({0.16, 0.16, 0.17}, 1.0 - 0.3 * (r - 0.68)); // sidewall
        const bool spoke = std::cos(a * 5.0) > 0.55;
        if (r > 0.6 || r < 0.16 || (spoke && r > 0.2)) return Colour{0.9, 0.9, 0.88};
        const bool nut = r > 0.2 && r < 0.26 && std::cos(a * 5.0 + std::numbers::pi) > 0.9;
        return nut ? Colour{0.6, 0.6, 0.62} : Colour{0.1, 0.1, 0.11};
    });
}

} // namespace world
