// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Needs a current GL context. The frame's stage callback is a plain function, so the clock it
// adds to is the one this file keeps.
#include "app/RenderScene.h"

// Empties the clock.
void resetStageClock();

// Finishes the GL and starts timing a frame's first stage.
void startFrameStages();

// Finishes the GL and adds the time since the last mark (or the start) to `stage`: pass it as
// the frame's `afterStage`, or call it after a stage drawn outside the race view.
void markStage(FrameStage stage);

// Milliseconds the stage has taken since `resetStageClock`.
double stageClockMs(FrameStage stage);
