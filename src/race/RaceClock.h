#pragma once
#include <string>
#include <vector>

class CheckpointList;
class Font;
class HighscoreTable;
class Timer;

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

// Draws the running or frozen clock, and the results list once the race is finished;
// nothing before the race has started. Text is placed one unit in front of the eye.
void drawClock(Font& font, const HighscoreTable& highscores);

// One scene frame of the race clock: advances the race (starting `raceTimer` at checkpoint 1,
// storing the time at the finish), then draws the clock. Returns the highscore save error of
// the finishing frame, to be shown to the player; empty otherwise.
std::string drawRaceClock(const CheckpointList& checkpoints, HighscoreTable& highscores, Timer*& raceTimer,
                          Font& font);
