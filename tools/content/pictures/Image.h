// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

// A colour with straight (not premultiplied) alpha, every channel 0 to 1.
struct Rgba {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
};

// Linear interpolation from `from` (t = 0) to `to` (t = 1) in every channel.
Rgba mix(const Rgba& from, const Rgba& to, float t);

// Scales the colour channels, keeping alpha.
Rgba scaled(const Rgba& colour, float factor);

float clamp01(float value);

// 0 at or below `edge0`, 1 at or above `edge1`, a smooth S between; edge0 may exceed edge1.
float smoothstep(float edge0, float edge1, float value);

// A picture of width x height pixels, top row first.
struct Image {
    Image(int width, int height, const Rgba& fill = {});

    Rgba& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Rgba& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    // Paints `colour` over pixel (x, y) with its alpha times `coverage`, "over" compositing.
    void paint(int x, int y, const Rgba& colour, float coverage);

    int width;
    int height;
    std::vector<Rgba> pixels;
};
