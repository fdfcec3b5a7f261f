// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>

class Font;
class HighscoreTable;
struct RaceState;

// Draws the running or frozen race clock; under it, while the race runs, the best time in the
// table as the time to beat (grey), and the gap to the best run when there is one (green when
// ahead, red when behind), after the best time or alone; and the results list once the race is
// finished, unless a results screen shows them (`withResults` false). Nothing before the race
// has started. Text is placed one unit in front of the eye.
void drawClock(Font& font, const RaceState& race, const HighscoreTable& highscores, std::optional<int> gapMs,
               bool withResults = true);
