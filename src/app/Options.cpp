// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Options.h"
#include <cstring>

Options parseOptions(int argc, const char* const* argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--window") == 0) {
            options.fullScreen = false;
        } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            options.help = true;
        } else if (std::strcmp(argv[i], "--version") == 0) {
            options.version = true;
        } else {
            options.error = std::string("unknown option '") + argv[i] + "' (rallodex --help lists the options)";
            return options;
        }
    }
    return options;
}

const char* optionsHelp()
{
    return "Usage: rallodex [--window] [--help] [--version]\n"
           "A time trial on a mountain stage. Without options the game fills the screen at the\n"
           "desktop's own resolution; the display mode is never changed.\n"
           "\n"
           "  --window   play in a 1024x768 window (it can be resized)\n"
           "  --help     show this text and quit\n"
           "  --version  show the version and quit\n"
           "\n"
           "In the game, F1 shows the keys and the gamepad's controls; Esc quits.\n";
}

// RALLODEX_VERSION is the CMake project's version, set for this file by the build.
const char* versionLine() { return "rallodex " RALLODEX_VERSION "\n"; }
