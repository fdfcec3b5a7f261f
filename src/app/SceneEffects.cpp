// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SceneEffects.h"
#include "app/Settings.h"
#include "content/Stage.h"

void startEffects(SceneEffects& effects, const Stage& stage)
{
    effects.fog.init(stage.fogColour);
    effects.water.fill();
    setUpParticles(effects.bubbles);
}

void advanceEffects(SceneEffects& effects, const DisplaySettings& display, bool bubblesShown, float seconds)
{
    // Fog and water advance by a rate rather than by a time; a frame of 0.02 s gives 50.
    const float framesPerSecond = 1.0f / seconds;
    if (display.fog) effects.fog.advance(framesPerSecond);
    effects.water.advance(framesPerSecond);
    // Bubbles take no time value, so they move one step on each call.
    if (bubblesShown) moveParticles(effects.bubbles);
}
