// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Needs the started game (window, content, simulation) in the race screen.
#include <string>
#include <vector>
#include "app/RenderScene.h"
#include "race/GhostRun.h"

struct App;

// The frame times of a recorded run replayed through the game's frame, unpaced.
struct TimedemoFigures {
    int frames = 0;              // one per sample replayed
    double meanMs = 0.0;         // the mean frame
    double cpuMs = 0.0;          // the mean frame's processor time, the GL's threads included
    double slowPercentMs = 0.0;  // the fastest of the 1 % slowest frames
    double worstMs = 0.0;        // the slowest frame
    std::string slowStretch;     // the checkpoints nearest the 1 % slowest frames, as ranges ("3-5, 40")
    double stageMs[frameStageCount] = {};  // the mean frame's time in each stage of the race view
    double presentMs = 0.0;                // and in showing the picture
};

// Puts the car at every `every`-th sample of `run` in turn (its speed as one step's move gives
// it) and draws each as in play: the chase view, the effects advanced, motion blur and HUD,
// presented. Each stage ends with the GL finished, as presenting the picture finishes it
// anyway, so the stages add up to the frame. With `pictures`, the frame of every half second of the run's first twelve seconds
// (the start straight) is also written there as frame-<sample>.ppm.
TimedemoFigures runTimedemo(App& app, const GhostRun& run, int every, const std::string& pictures);

// The checkpoints in `checkpoints` (unsorted, repeats allowed) as ascending ranges of
// neighbours: {5, 3, 4, 40, 3} gives "3-5, 40".
std::string checkpointRanges(std::vector<int> checkpoints);
