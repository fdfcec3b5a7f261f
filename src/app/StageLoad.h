// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

struct App;
struct Stage;

// Makes `stage` the one raced and drawn: its world, course, times and ghost, sky, light,
// haze and lake, the cameras at its start. The new stage is loaded whole before the old one
// is let go, so a stage that cannot be loaded leaves the game on the one it had: false then,
// with the fault in `error`. `notices` gets the lines of the stage's files moved aside.
// Depends on the app's parts (resources, race, effects, views) and a GL context.
bool loadStage(App& app, const Stage& stage, std::string& error, std::vector<std::string>& notices);

// The stage the settings remember, else the first; `notice` gets a line when they name none there is.
const Stage& rememberedStage(const std::string& name, std::string& notice);
