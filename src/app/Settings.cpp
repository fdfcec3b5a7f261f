#include "app/Settings.h"

void applyQuality(DisplaySettings& display, Quality quality)
{
    if (quality == Quality::Custom) return;
    const bool fullScreen = display.fullScreen;
    display = DisplaySettings{};
    display.fullScreen = fullScreen;
    display.quality = quality;
    if (quality == Quality::High) display.fog = true;
    if (quality == Quality::Low) {
        display.motionBlur = false;
        display.mipmapMode = 1;
        display.transparency = false;
    }
}

Quality matchingQuality(const DisplaySettings& display)
{
    for (const Quality quality : {Quality::Low, Quality::Medium, Quality::High}) {
        DisplaySettings preset = display;
        applyQuality(preset, quality);
        if (preset.renderPath == display.renderPath && preset.displayLists == display.displayLists &&
            preset.culling == display.culling && preset.textureQuality == display.textureQuality &&
            preset.mipmapMode == display.mipmapMode && preset.fog == display.fog &&
            preset.particles == display.particles && preset.motionBlur == display.motionBlur &&
            preset.transparency == display.transparency) {
            return quality;
        }
    }
    return Quality::Custom;
}
