// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/Flares.h"
#include <algorithm>
#include <cmath>
#include <numbers>
#include "pictures/Image.h"

namespace {

// Fills a square picture from a brightness function of the position (x, y) relative to the
// centre, the edge midpoints at distance 1; tint gives the colour per unit brightness.
template <typename Brightness>
Image radialPicture(int size, const Rgba& tint, Brightness brightness)
{
    Image image(size, size);
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            const float x = (column + 0.5f) / size * 2.0f - 1.0f;
            const float y = (row + 0.5f) / size * 2.0f - 1.0f;
            const float light = brightness(x, y, std::hypot(x, y));
            image.at(column, row) = {tint.r * light, tint.g * light, tint.b * light, 1.0f};
        }
    }
    return image;
}

// 1 up to distance 0.8, falling smoothly to 0 at distance 1.
float window(float radius)
{
    return smoothstep(1.0f, 0.8f, radius);
}

}  // namespace

Image makeBigGlow()
{
    return radialPicture(256, {1.0f, 0.97f, 0.92f, 1.0f}, [](float, float, float radius) {
        return (0.75f * std::exp(-radius * radius / 0.05f) + 0.35f * std::exp(-radius / 0.3f)) * window(radius);
    });
}

Image makeStreaks()
{
    return radialPicture(256, {1.0f, 1.0f, 1.0f, 1.0f}, [](float x, float y, float radius) {
        // Six long rays and six short ones between them, thinning outwards.
        float light = 0.0f;
        for (int ray = 0; ray < 12; ++ray) {
            const float angle = ray * std::numbers::pi_v<float> / 6.0f + 0.2f;
            const float reach = ray % 2 == 0 ? 1.0f : 0.55f;
            const float along = x * std::cos(angle) + y * std::sin(angle);
            const float across = -x * std::sin(angle) + y * std::cos(angle);
            if (along <= 0.0f) continue;
            const float thickness = 0.012f + 0.02f * (1.0f - along);
            const float fall = clamp01(1.0f - along / reach);
            light += std::exp(-across * across / (thickness * thickness)) * fall * fall;
        }
        light += 0.6f * std::exp(-radius * radius / 0.004f);
        return std::min(light, 1.0f) * window(radius);
    });
}

Image makeHardGlow()
{
    return radialPicture(128, {1.0f, 1.0f, 1.0f, 1.0f}, [](float, float, float radius) {
        const float disc = smoothstep(0.62f, 0.5f, radius);
        return (0.55f * disc + 0.45f * std::exp(-radius * radius / 0.06f)) * window(radius);
    });
}

Image makeHalo()
{
    Image halo = radialPicture(128, {1.0f, 1.0f, 1.0f, 1.0f}, [](float, float, float radius) {
        const float ring = std::exp(-std::pow((radius - 0.78f) / 0.06f, 2.0f));
        const float fill = 0.12f * smoothstep(0.8f, 0.3f, radius);
        return (ring + fill) * window(radius);
    });
    // A faint rainbow edge: warm outside, cool inside the ring.
    for (int row = 0; row < halo.height; ++row) {
        for (int column = 0; column < halo.width; ++column) {
            const float x = (column + 0.5f) / halo.width * 2.0f - 1.0f;
            const float y = (row + 0.5f) / halo.height * 2.0f - 1.0f;
            const float shift = clamp01((std::hypot(x, y) - 0.7f) / 0.16f);
            Rgba& pixel = halo.at(column, row);
            pixel = {pixel.r * (0.8f + 0.2f * shift), pixel.g * 0.95f, pixel.b * (1.0f - 0.2f * shift), 1.0f};
        }
    }
    return halo;
}
