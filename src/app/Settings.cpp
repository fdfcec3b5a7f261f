// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Settings.h"
#include <algorithm>

namespace {

constexpr int topMusicLevel = 255;

// The display with the preset's items set, everything else as in `display`.
DisplaySettings withPreset(DisplaySettings display, Quality quality)
{
    // Each preset starts from a default DisplaySettings, while fullScreen and quality are kept
    // from display.
    const DisplaySettings medium;
    display.renderPath = medium.renderPath;
    display.displayLists = medium.displayLists;
    display.culling = medium.culling;
    display.textureQuality = medium.textureQuality;
    display.mipmapMode = medium.mipmapMode;
    // Fog is on only for High; motion blur and transparency are off only for Low.
    display.fog = quality == Quality::High;
    display.particles = medium.particles;
    display.motionBlur = quality != Quality::Low;
    display.transparency = quality != Quality::Low;
    // Low also takes mipmap mode 1 instead of the default's value.
    if (quality == Quality::Low) display.mipmapMode = 1;
    return display;
}

bool sameItems(const DisplaySettings& a, const DisplaySettings& b)
{
    // Every item is compared except fullScreen and quality, so those two never decide a match.
    return a.renderPath == b.renderPath && a.displayLists == b.displayLists && a.culling == b.culling &&
           a.textureQuality == b.textureQuality && a.mipmapMode == b.mipmapMode && a.fog == b.fog &&
           a.particles == b.particles && a.motionBlur == b.motionBlur && a.transparency == b.transparency;
}

} // namespace

void applyQuality(DisplaySettings& display, Quality quality)
{
    if (quality != Quality::Custom) display = withPreset(display, quality);
    display.quality = quality;
}

Quality matchingQuality(const DisplaySettings& display)
{
    // Presets are tried in the order Low, Medium, High, and the first whose items match is
    // returned.
    for (const Quality preset : {Quality::Low, Quality::Medium, Quality::High}) {
        if (sameItems(display, withPreset(display, preset))) return preset;
    }
    return Quality::Custom;
}


// Rounds to the nearest share after clamping to 0..255. Example: 51 gives (5100 + 127) / 255 = 20,
// and 255 gives 100.
int musicVolumeOf(int level) { return (std::clamp(level, 0, topMusicLevel) * 100 + topMusicLevel / 2) / topMusicLevel; }
