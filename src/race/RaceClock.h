#pragma once
#include <string>
#include <vector>

class Font;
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

// Draws the frozen or running clock, and the results list once the race is finished.
// Draws nothing before the race has started.
void drawClock(Font& font, const HighscoreTable& highscores);

// One frame of the race clock on the game's state: advances the race, then draws the clock.
void drawRaceClock();
