// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

struct App;

// Everything the game needs once the window and its context are open: the fixed GL state,
// the pictures, models and fonts, the race, the effects and the cameras, with the settings in
// force. False, with the fault printed, when the game data cannot be loaded.
bool initScene(App& app);

// A fault the game recovers from, or news of one: a line on the terminal and on the screen.
void tellPlayer(App& app, const std::string& notice);
