// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/Image.h"
#include <algorithm>

Rgba mix(const Rgba& from, const Rgba& to, float t)
{
    // Unlike the Colour mix, t is not clamped here, so values outside 0…1 extrapolate.
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

Rgba scaled(const Rgba& colour, float factor)
{
    return {colour.r * factor, colour.g * factor, colour.b * factor, colour.a};
}

float clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

float smoothstep(float edge0, float edge1, float value)
{
    // When edge0 > edge1 the division is negative, so the curve runs from 1 down to 0.
    const float t = clamp01((value - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

Image::Image(int width, int height, const Rgba& fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill)
{
}

void Image::paint(int x, int y, const Rgba& colour, float coverage)
{
    // Zero alpha leaves the pixel untouched. That also avoids dividing by a zero total when the
    // pixel underneath is transparent.
    const float alpha = clamp01(colour.a * coverage);
    if (alpha <= 0.0f) return;
    Rgba& pixel = at(x, y);
    // This is straight-alpha "over". The result alpha is source alpha plus what shows through it,
    // and the colours are weighted by each part's share. For example, alpha 0.5 over a transparent
    // pixel gives total 0.5 and the pure source colour. Over an opaque pixel it gives total 1 and
    // an even blend.
    const float under = pixel.a * (1.0f - alpha);
    const float total = alpha + under;
    pixel.r = (colour.r * alpha + pixel.r * under) / total;
    pixel.g = (colour.g * alpha + pixel.g * under) / total;
    pixel.b = (colour.b * alpha + pixel.b * under) / total;
    pixel.a = total;
}
