// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/HelpPicture.h"
#include <algorithm>
#include <cmath>
#include "pictures/Lettering.h"
#include "random/Noise.h"
#include "pictures/EdgeShapes.h"

namespace {

constexpr int size = 1024;
constexpr float screenHeight = 768.0f;
// 1024 picture rows cover 768 screen rows, so each row spans 0.75 screen units. Columns map one to
// one.
constexpr float rowHeight = screenHeight / size;  // screen rows a picture row spans
constexpr float horizonY = 470.0f;

// The key list's block on screen (from the top): it starts at x 466, its lines have their
// baselines from 245 in steps of 28, the longest line is about 180 wide. The card holds
// fifteen lines (to 637), with room below the last.
constexpr float panelLeft = 416.0f;
constexpr float panelRight = 706.0f;
constexpr float panelTop = 168.0f;
constexpr float panelBottom = 660.0f;

Rgba skyAt(float y)
{
    const Rgba top{0.10f, 0.16f, 0.36f, 1.0f};
    const Rgba middle{0.55f, 0.45f, 0.58f, 1.0f};
    const Rgba low{1.0f, 0.66f, 0.38f, 1.0f};
    // The gradient runs from top to middle over the first 60% of the height to the horizon, then
    // from middle to low. Callers clamp y at the horizon, so t never exceeds 1.
    const float t = y / horizonY;
    return t < 0.6f ? mix(top, middle, t / 0.6f) : mix(middle, low, (t - 0.6f) / 0.4f);
}

// Three ranges of mountains, the nearer ones darker, higher and rougher.
Rgba landscape(float x, float y)
{
    // Below the horizon the sky colour stays at its horizon value until a mountain range covers
    // it.
    Rgba colour = skyAt(std::min(y, horizonY));
    const float sunDistance = std::hypot(x - 250.0f, y - 290.0f);
    // A smoothstep with edge0 > edge1 gives full sun inside radius 40, fading out by 44. The next
    // line adds a wide exponential glow around it.
    colour = mix(colour, Rgba{1.0f, 0.93f, 0.75f, 1.0f}, smoothstep(44.0f, 40.0f, sunDistance));
    colour = mix(colour, Rgba{1.0f, 0.8f, 0.5f, 1.0f}, 0.5f * std::exp(-sunDistance / 120.0f));
    const Rgba ranges[3] = {{0.45f, 0.36f, 0.50f, 1.0f}, {0.26f, 0.22f, 0.34f, 1.0f}, {0.10f, 0.10f, 0.16f, 1.0f}};
    for (int range = 0; range < 3; ++range) {
        // Range 0 has scale 160, its ridge base at 410 and noise wavelength 260. Range 2 has scale
        // 70, base 590 and wavelength 140. Later ranges overwrite earlier ones, so nearer ranges
        // stay in front.
        const float scale = 160.0f - 45.0f * range;
        const float ridge = horizonY - 60.0f + 90.0f * range - scale * (0.5f + 0.5f * static_cast<float>(fractalNoise(x, 0.0, 260.0f - 60.0f * range, 5, 40 + range)));
        if (y > ridge) {
            const float shading = 1.0f + 0.15f * static_cast<float>(fractalNoise(x, y, 40.0, 3, 50 + range));
            colour = scaled(ranges[range], shading);
        }
    }
    return colour;
}

void paintPanel(Image& image)
{
    for (int row = 0; row < image.height; ++row) {
        const float y = (row + 0.5f) * rowHeight;
        for (int x = 0; x < image.width; ++x) {
            const float inside = roundedBoxInside(x + 0.5f, y, panelLeft, panelTop, panelRight, panelBottom, 18.0f);
            const float shadow = roundedBoxInside(x - 5.5f, y - 6.0f, panelLeft, panelTop, panelRight, panelBottom, 18.0f);
            image.paint(x, row, {0.0f, 0.0f, 0.0f, 0.45f}, smoothstep(-12.0f, 6.0f, shadow));
            image.paint(x, row, {0.93f, 0.91f, 0.85f, 0.94f}, edgeCoverage(inside, rowHeight));
            image.paint(x, row, {0.55f, 0.42f, 0.25f, 1.0f}, edgeCoverage(1.5f - std::abs(inside - 6.0f), rowHeight));
        }
    }
}

void paintTitles(Image& image)
{
    const Lettering title{64, 700, rowHeight};
    // The title is centred on the 1024-unit width. It is drawn first as a half-transparent black
    // copy offset by 4 units, then in cream over it.
    const float titleX = (size - title.width("RALLODEX")) / 2.0f;
    title.draw(image, "RALLODEX", titleX + 4.0f, 124.0f, {0.0f, 0.0f, 0.0f, 0.5f});
    title.draw(image, "RALLODEX", titleX, 120.0f, {1.0f, 0.95f, 0.85f, 1.0f});
    const Lettering heading{20, 700, rowHeight};
    heading.draw(image, "Keys", panelLeft + 50.0f, 212.0f, {0.35f, 0.25f, 0.12f, 1.0f});
    const Lettering hint{18, 400, rowHeight};
    const char* back = "F1: back to the race";
    hint.draw(image, back, (size - hint.width(back)) / 2.0f, 720.0f, {0.9f, 0.88f, 0.85f, 1.0f});
}

}  // namespace

Image makeHelpPicture()
{
    Image image(size, size);
    for (int row = 0; row < size; ++row) {
        // The landscape is sampled at each pixel's centre in screen units.
        for (int x = 0; x < size; ++x) image.at(x, row) = landscape(x + 0.5f, (row + 0.5f) * rowHeight);
    }
    paintPanel(image);
    paintTitles(image);
    return image;
}
