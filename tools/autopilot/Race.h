// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

struct App;
class Simulation;

// How one race went. `why` is empty when the car reached the finish.
struct RaceOutcome {
    std::string why;
    int timeMs = 0;           // the frozen race clock
    std::string displayed;    // the clock as drawn after the finish
    int resets = 0;
    long frames = 0;
    double wallSeconds = 0.0; // wall time from the start line to the finish
    double meanFrameMs = 0.0; // wall time of a drawn frame
    double worstFrameMs = 0.0;
    int glErrors = 0;         // frames whose render reported an OpenGL error
};

// Drives the game, whose window is open, from where the car stands through every remaining
// checkpoint to the finish, one frame at a time through the game's own frame loop, the driver
// choosing the keys before each of the frame's steps. Gives up after `secondsLimit` of game
// time. After the finish it checks for a while that the clock stays frozen.
RaceOutcome driveRace(App& app, double secondsLimit);

// The same race in the simulation alone, without a window and unpaced: step after step as fast
// as they run, the same driver deciding each, so the same time as in the window.
RaceOutcome raceUnseen(Simulation& sim, double secondsLimit);

// Starts a new race with the Return key as a player would (Race again on the results
// screen), and draws one frame.
void restartRace(App& app);
