// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menus of the title, pause, results, settings and best-times screens: what each shows
// and what choosing a line does. Keyboard, mouse and gamepad all come here as the same moves.
// Depends on app/App (the parts a choice changes), render/MenuPanel (the panel's layout).
#include "platform/keys.h"
#include "platform/pad.h"
#include "render/MenuPanel.h"

struct App;

// The panel of the screen that is up; no lines in the race.
MenuPanel screenPanel(const App& app);

// The highlighted line moves by `step` (Up -1, Down +1), wrapping round.
void moveSelection(App& app, int step);
// Return, a click or the pad's A on line `line`.
void chooseLine(App& app, int line);
// Left or Right on line `line`: a setting's value one step back or on.
void stepLine(App& app, int line, int step);
// Esc or the pad's B: back one screen (the title quits).
void goBack(App& app);

// The key, or else the controller button, pressed while the controls page waits for one: bound
// to the waiting action, or refused with a line naming why; Esc stops the wait.
void bindPressed(App& app, platform::Key key, platform::PadButton button);

// Opens the pause menu over the race.
void openPauseMenu(App& app);
// The race is over: the results screen.
void openResults(App& app);
// A new race from the start: the car on the start line, the clock cleared, the car's sounds afresh.
void startRaceAfresh(App& app);
// A new race from the start, the race screen up.
void driveNewRace(App& app);

// Puts the display settings in force (texture filters) and saves the settings file; a save
// that fails is told in one line.
void settingsChanged(App& app);

// Saves the settings file; a save that fails is told in one line.
void saveSettings(App& app);

// Puts the settings in force: the texture filters, the preset they match.
void applySettings(App& app);

// Reads the settings file into the app; a fault of the file is kept for the start-up to tell.
void loadSettings(App& app);
