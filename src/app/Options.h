// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// The command line: `rallodex [--window] [--help] [--version]`.
struct Options {
    bool fullScreen = true; // --window: a normal 1024x768 window instead
    bool help = false;      // --help: print the options and start nothing
    bool version = false;   // --version: print the version and start nothing
    std::string error;      // a one-line reason when the command line is wrong; empty if right
};

Options parseOptions(int argc, const char* const* argv);

// The options as --help prints them.
const char* optionsHelp();

// The line --version prints: "rallodex <version>".
const char* versionLine();
