// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

class HighscoreTable;

// "MM:SS:mmm"; minutes take as many digits as they need.
std::string clockText(int ms);

// One line of the results list under the clock.
struct ResultRow {
    std::string text; // "N: MM:SS:mmm"
    bool current;     // equals this run's time: drawn green, else red
    float y;          // raster position
};

// The best five times (fewer if the table is shorter), fastest first.
std::vector<ResultRow> resultRows(const HighscoreTable& highscores, int raceTimeMs);
