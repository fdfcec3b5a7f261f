// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/WaterPictures.h"
#include <cmath>
#include "random/Noise.h"

// Each pixel blends deep into shallow by a four-octave body noise, then adds up to 45% glint along
// ripple crests. Every noise call uses a period of `cells` or a multiple of it over the full
// 256-pixel side, so the picture's edges meet.
Image makeWater()
{
    constexpr int size = 256;
    constexpr int cells = 8;  // noise cells across the picture; the noise repeats with it
    const Rgba deep{0.04f, 0.17f, 0.24f, 1.0f};
    const Rgba shallow{0.13f, 0.36f, 0.42f, 1.0f};
    const Rgba glint{0.75f, 0.88f, 0.9f, 1.0f};
    Image image(size, size);
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            // `cell` is 32 pixels. The warp field is read 17 cells (544 pixels) to the side, a
            // whole number of cells, so it stays seamless but differs from the body noise.
            const double x = column + 0.5, y = row + 0.5, cell = double(size) / cells;
            const float body = static_cast<float>(tiledFractalNoise(x, y, size, size, cells, 4, 11));
            // Ripple crests: where a warped noise field crosses its middle value.
            const double warp = tiledFractalNoise(x + 17.0 * cell, y, size, size, cells, 3, 23);
            // The warp moves the ripple lookup by up to about one cell, bending the crest lines.
            const float ripple = static_cast<float>(tiledFractalNoise(x + warp * cell, y, size, size, cells * 2, 3, 31));
            // Crest is 1 where the ripple is 0 and reaches 0 once |ripple| ≥ 1/3.5 ≈ 0.29. Cubing
            // narrows the lines: a ripple of 0.1 gives 1 − 0.35 = 0.65, and 0.65³ ≈ 0.27.
            const float crest = std::pow(clamp01(1.0f - std::abs(ripple) * 3.5f), 3.0f);
            image.at(column, row) = mix(mix(deep, shallow, smoothstep(-0.4f, 0.4f, body)), glint, 0.45f * crest);
        }
    }
    return image;
}

// Pixel centres map to [-1, 1] on both axes. The rim is a Gaussian ring peaking at radius 0.8. The
// body is a faint fill that fades out towards 0.85. The shine is a small spot centred at (−0.35,
// −0.35). The final smoothstep, with its edges given high to low, takes everything to black
// between radius 0.92 and 1, so the corners stay dark.
Image makeBubble()
{
    constexpr int size = 64;
    Image image(size, size);
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            const float x = (column + 0.5f) / size * 2.0f - 1.0f;
            const float y = (row + 0.5f) / size * 2.0f - 1.0f;
            const float radius = std::hypot(x, y);
            const float rim = std::exp(-std::pow((radius - 0.8f) / 0.09f, 2.0f));
            const float body = 0.12f * smoothstep(0.85f, 0.2f, radius);
            const float shine = std::exp(-(std::pow(x + 0.35f, 2.0f) + std::pow(y + 0.35f, 2.0f)) / 0.018f);
            const float light = clamp01(rim * 0.8f + body + shine) * smoothstep(1.0f, 0.92f, radius);
            // Red is scaled down most and blue least, giving a cool tint.
            image.at(column, row) = {light * 0.85f, light * 0.95f, light, 1.0f};
        }
    }
    return image;
}
