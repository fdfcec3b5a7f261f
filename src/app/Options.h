// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// The command line: `rallodex [--window] [--stage NAME] [--list-stages] [--verify FILE] [--help] [--version]`.
struct Options {
    bool fullScreen = true; // --window: a normal 1024x768 window instead, whatever the settings say
    std::string stage;      // --stage NAME: straight into that stage's race, no title
    bool listStages = false; // --list-stages: print the stages' names, one a line, and start nothing
    std::string verify;     // --verify FILE: prove the run file's times, no window, then quit
    bool help = false;      // --help: print the options and start nothing
    bool version = false;   // --version: print the version and start nothing
    std::string error;      // a one-line reason when the command line is wrong; empty if right
};

Options parseOptions(int argc, const char* const* argv);

// The options as --help prints them.
const char* optionsHelp();

// The line --version prints: "rallodex <version>".
const char* versionLine();
// The version alone, as run files name it: "1.0.0".
const char* versionNumber();

// What --list-stages prints: each stage's name on a line of its own.
std::string stageList();
