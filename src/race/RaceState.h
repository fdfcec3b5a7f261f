#pragma once
#include <string>

class CheckpointList;
class HighscoreTable;
class Timer;

// The one race of a program run: not started -> running (checkpoint 1 passed) -> finished
// (last checkpoint passed, time stored). There is no way back within a run.
extern bool raceStarted;
extern bool raceFinished;
extern int raceTimeMs; // the race time as last read; frozen at the finish

// One frame of race progress. Creates `raceTimer` when checkpoint 1 has been passed; at the
// finish stores the time read in the previous frame in `highscores`; otherwise reads the clock.
// Returns the highscore save error of the finishing frame, empty otherwise.
std::string advanceRace(const CheckpointList& checkpoints, HighscoreTable& highscores, Timer*& raceTimer);
