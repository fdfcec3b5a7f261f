// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct App;

// What one pass of the frame loop did.
enum class PassResult { Quit, Message, Idle, Frame };

// Takes and handles the next window message, if one waits: Message, or Quit for the quit
// message; Idle when none waits.
PassResult dispatchNextMessage(App& app);

// One pass: handles the next window message if one waits, else runs and presents a frame
// (when active and not paused) or waits for the next event.
PassResult framePass(App& app);

// The frame: samples the input, runs the fixed steps, advances the views and the effects by
// the frame's time and draws the screen that is up; no present.
void runFrame(App& app);

struct Options;
// The whole program: settings, window (full screen unless the settings or --window say a
// window), start-up (into the race when a stage is named, else the title), frame loop,
// teardown. Returns the exit code.
int runGame(const Options& options);
