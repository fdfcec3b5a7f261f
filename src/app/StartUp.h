// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct App;

// Everything the game needs once the window and its context are open: the fixed GL state,
// the pictures, models and fonts, the race, the effects and the cameras, with the settings in
// force. False, with the fault printed, when the game data cannot be loaded.
bool initScene(App& app);
