// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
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

// The game's clock as the autopilot's frames see it: the machine's own (real time), or, unpaced,
// a counter moved on by the most steps a frame runs before each frame, so that frames follow
// one another as fast as they are drawn and the race takes less wall time than its clock.
class FrameTime {
public:
    explicit FrameTime(bool unpaced);
    ~FrameTime();
    FrameTime(const FrameTime&) = delete;
    FrameTime& operator=(const FrameTime&) = delete;

    void beforeFrame();

private:
    bool unpaced_;
    std::int64_t steps_ = 0;  // the unpaced counter, in simulation steps
};

// Drives the game, whose window is open, from where the car stands through every remaining
// checkpoint to the finish, one frame at a time through the game's own frame loop, the driver
// choosing the keys before each of the frame's steps. Gives up after `secondsLimit` of game
// time. After the finish it checks for a while that the clock stays frozen.
RaceOutcome driveRace(App& app, double secondsLimit, FrameTime& time);

// The same race in the simulation alone, without a window and unpaced: step after step as fast
// as they run, the same driver deciding each, so the same time as in the window.
RaceOutcome raceUnseen(Simulation& sim, double secondsLimit);

// Starts a new race with the Return key as a player would (Race again on the results
// screen); no frame is drawn, so the next race's first step is its driver's.
void restartRace(App& app);
