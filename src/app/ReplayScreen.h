// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The replay screen: a recorded run played back from its poses, watched from trackside
// cameras, the chase camera or the free camera, with its clock and splits as they were.
// Nothing here steps the simulation. Depends on app/App (the replay, the views, the screens),
// race (the recorded run, the trackside cameras) and the drawing of the scene.
#include "platform/keys.h"
#include "platform/pad.h"

struct App;
struct GhostRun;

// Plays `run` on the replay screen, from the screen up now, which leaving the replay returns
// to. A run with no samples (none finished yet) is not played: a line says so.
void watchRun(App& app, const GhostRun& run);

// The replay's keys: Space pauses, Right runs four times as fast (again: normal), Left goes
// back to a checkpoint, C changes the camera, Esc leaves. The pad: A, D-pad right and left, X, B.
void replayKey(App& app, platform::Key key);
void replayPad(App& app, platform::PadButton button);

// Moves the replay's clock on by the frame's time and puts its camera where the view wants it.
void advanceReplayView(App& app);

// The scene from the replay's camera with the recorded car, then its clock, splits and map.
void drawReplay(App& app);
