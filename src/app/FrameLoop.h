// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What one pass of the frame loop did.
enum class PassResult { Quit, Message, Idle, Frame };

// Takes and handles the next window message, if one waits: Message, or Quit for the quit
// message; Idle when none waits.
PassResult dispatchNextMessage();

// One pass: handles the next window message if one waits, else draws and presents a frame
// (when active and not paused) or waits for the next event.
PassResult framePass();

// The exit code carried by the quit message, once framePass returned Quit.
int quitExitCode();

// The whole program: window (full screen, or a normal window), start-up, frame loop,
// teardown. Returns the exit code.
int runGame(bool fullScreen);
