// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/Sky.h"
#include <algorithm>
#include <cmath>
#include <numbers>
#include "media/Noise.h"

namespace {

struct Direction {
    float x, y, z;
};

// Scales to unit length so the dot product with the sun gives a cosine and y gives the sine of the
// elevation.
Direction normalised(const Direction& d)
{
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    return {d.x / length, d.y / length, d.z / length};
}

// Where a face lies on the cube around the viewer, as the game maps its texture: the point
// for texture coordinates (s, t) is centre + (2s - 1) * across + (2t - 1) * upwards.
struct FacePlacement {
    const char* name;
    Direction centre, across, upwards;
};

// makeSky returns the faces in this order, each carrying its name.
const FacePlacement placements[6] = {
    {"back", {0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    {"down", {0, -1, 0}, {-1, 0, 0}, {0, 0, 1}},
    {"front", {0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
    {"left", {-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
    {"right", {1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {"up", {0, 1, 0}, {-1, 0, 0}, {0, 0, -1}},
};

constexpr float pi = std::numbers::pi_v<float>;
// The sun stands 3 degrees above the horizon, towards -x.
const float sunElevation = 3.0f * pi / 180.0f;
const Direction sun{-std::cos(sunElevation), std::sin(sunElevation), 0.0f};

Rgba plus(const Rgba& a, const Rgba& b)
{
    // Adds without limiting the channels and sets alpha to 1, so sums above 1 stay as they are.
    return {a.r + b.r, a.g + b.g, a.b + b.b, 1.0f};
}

// Height (as the sine of the elevation) of the far hills in the horizontal direction (x, z);
// they sink towards the sun so that it stays clear of them.
float hillHeight(const SkyLook& look, float x, float z)
{
    // Maps the compass angle to [0, 1); sampling the ridge at 24 times that with period 24 makes
    // the hills meet seamlessly all the way round.
    const float turns = std::atan2(z, x) / (2.0f * pi) + 0.5f;
    const float ridge = fractalNoise(turns * 24.0f, 0.5f, 9, 4, 24);
    // Horizontal angle from the sun's -x direction; the 1e-6 floor avoids dividing by zero
    // straight up or down.
    const float fromSun = std::acos(std::clamp(-x / std::max(std::hypot(x, z), 1e-6f), -1.0f, 1.0f));
    // Towards the sun the factor drops to 0.15 (1 - 0.85); far from it the factor nears 1, so the
    // hills there keep their full height.
    return (0.015f + look.hillHeight * ridge * ridge) * (1.0f - 0.85f * std::exp(-fromSun * fromSun / 0.06f));
}

Rgba clouds(const SkyLook& look, const Rgba& sky, const Direction& d, float warmth)
{
    // Dividing by the height projects the ray onto a flat layer of clouds above the viewer, so the
    // clouds shrink towards the horizon.
    const float u = d.x / (d.y + 0.1f);
    const float v = d.z / (d.y + 0.1f);
    const float density = fractalNoise(u * 1.3f + 100.0f, v * 1.3f + 100.0f, 5, 5);
    // Cover fades out for rays lower than about 0.2, keeping the horizon itself clear of clouds.
    const float cover = smoothstep(look.cloudLow, look.cloudHigh, density) * smoothstep(0.02f, 0.2f, d.y);
    const float shade = 0.8f + 0.2f * fractalNoise(u * 4.0f, v * 4.0f, 6, 3);
    const Rgba lit = scaled(mix(Rgba{0.93f, 0.93f, 0.96f, 1.0f}, Rgba{1.0f, 0.78f, 0.6f, 1.0f}, warmth), shade);
    return mix(sky, lit, 0.85f * cover);
}

Rgba skyColour(const SkyLook& look, const Direction& d)
{
    const float fromSun = std::acos(std::clamp(d.x * sun.x + d.y * sun.y + d.z * sun.z, -1.0f, 1.0f));
    // warmth is strongest towards the sun and low in the sky, and tints both the sky and the lit
    // clouds.
    const float warmth = std::exp(-fromSun / 0.6f) * (1.0f - smoothstep(0.0f, 0.5f, d.y));
    // The square root of the height makes the sky turn to the zenith colour quickly above the
    // horizon.
    Rgba colour = mix(mix(look.horizon, look.zenith, std::sqrt(clamp01(d.y))), look.sunset, 0.7f * warmth);
    colour = clouds(look, colour, d, warmth);
    const float hills = hillHeight(look, d.x, d.z);
    // Under the ridge line: at the ridge haze is 1, blending 60% towards sky and horizon; at 0.02
    // below the horizon it is 0, leaving the plain hill colour.
    if (d.y < hills) {
        const float haze = clamp01((d.y + 0.02f) / (hills + 0.02f));
        colour = mix(look.hills, mix(colour, look.horizon, 0.5f), 0.6f * haze);
    }
    colour = mix(colour, look.ground, smoothstep(-0.02f, -0.4f, d.y));
    // A tight bright core and a wider halo round the sun, added after the ground so the glow shows
    // over hills as well.
    const float glow = 0.9f * std::exp(-fromSun / 0.035f) + 0.3f * std::exp(-fromSun / 0.2f);
    colour = plus(colour, scaled(Rgba{1.0f, 0.88f, 0.7f, 1.0f}, glow));
    // Last, the sun's disc, about 0.02 radians across, is painted nearly white over everything.
    return mix(colour, Rgba{1.0f, 0.98f, 0.92f, 1.0f}, smoothstep(0.024f, 0.018f, fromSun));
}

Image paintFace(const SkyLook& look, const FacePlacement& face, int size)
{
    Image image(size, size);
    for (int row = 0; row < size; ++row) {
        // Texture row t = 0 is the picture's bottom row.
        const float t = 1.0f - (row + 0.5f) / size;
        for (int column = 0; column < size; ++column) {
            // Samples at pixel centres: with size 4, column 0 gives s = 0.125 and a = -0.75.
            const float s = (column + 0.5f) / size;
            const float a = 2.0f * s - 1.0f;
            const float b = 2.0f * t - 1.0f;
            const Direction d = normalised({face.centre.x + a * face.across.x + b * face.upwards.x,
                                            face.centre.y + a * face.across.y + b * face.upwards.y,
                                            face.centre.z + a * face.across.z + b * face.upwards.z});
            image.at(column, row) = skyColour(look, d);
        }
    }
    return image;
}

}  // namespace

std::vector<SkyFace> makeSky(const SkyLook& look, int size)
{
    std::vector<SkyFace> faces;
    for (const FacePlacement& face : placements) faces.push_back({face.name, paintFace(look, face, size)});
    return faces;
}
