// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/Needle.h"
#include <algorithm>
#include <cmath>
#include "pictures/EdgeShapes.h"
#include "pictures/SpeedometerLayout.h"

namespace {

using namespace speedometer;

constexpr int width = 32;
constexpr int height = 256;
// Display units a picture column and a picture row span.
constexpr float columnWidth = 2.0f * needleHalfWidth / width;
constexpr float rowHeight = (needleBelow + needleAbove) / height;
// The blade runs from a short tail below the pivot to just inside the scale's ticks.
constexpr float tail = -10.0f;
constexpr float tip = 140.0f;
constexpr float capRadius = 9.0f;

float bladeHalfWidth(float up)
{
    return up < 0.0f ? 3.0f : 3.0f + (1.0f - 3.0f) * up / tip;
}

// Display position (x to the right of the pivot, up above it) of a picture pixel's centre.
void displayPoint(int column, int row, float& x, float& up)
{
    x = (column + 0.5f) * columnWidth - needleHalfWidth;
    up = needleAbove - (row + 0.5f) * rowHeight;
}

}  // namespace

Image makeNeedle()
{
    Image image(width, height, {0.0f, 0.0f, 0.0f, 0.0f});
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            float x, up;
            displayPoint(column, row, x, up);
            const float halfWidth = bladeHalfWidth(up);
            const float across = halfWidth - std::abs(x);
            const float along = std::min(up - tail, tip - up);
            const float stripe = clamp01(1.0f - std::abs(x) / halfWidth);
            const Rgba blade = mix(Rgba{0.85f, 0.16f, 0.05f, 1.0f}, Rgba{1.0f, 0.55f, 0.25f, 1.0f}, stripe);
            image.at(column, row) = blade;
            image.at(column, row).a = edgeCoverage(across, columnWidth) * edgeCoverage(along, rowHeight);

            const float radius = std::hypot(x, up);
            const float shine = clamp01(1.0f - std::hypot(x + 3.0f, up - 3.0f) / capRadius);
            const Rgba cap = mix(Rgba{0.12f, 0.12f, 0.14f, 1.0f}, Rgba{0.75f, 0.76f, 0.8f, 1.0f}, shine * shine);
            image.paint(column, row, cap, edgeCoverage(capRadius - radius, rowHeight));
        }
    }
    return image;
}
