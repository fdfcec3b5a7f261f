// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>
#include "app/Settings.h"
#include "platform/config.h"

// Where each setting lives in the settings document ("display.fog", "keys.brake") and how its
// value is written there.
// Depends on: app/Settings, platform/config.

// Reads every setting the document holds into `settings`. A missing value leaves the setting
// as it is; a bad one too, with a line in `problems` naming its key and the fault. Keys and
// buttons kept by the game or bound twice go back to their default (or unbound, when another
// action holds that). Returns how many of the game's values the document holds, bad ones
// included.
int readSettings(const platform::ConfigDocument& document, Settings& settings, std::vector<std::string>& problems);

// Sets every setting in the document, leaving its other keys alone.
void writeSettings(const Settings& settings, platform::ConfigDocument& document);
