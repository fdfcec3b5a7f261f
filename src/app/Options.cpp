// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Options.h"
#include <cstring>
#include "content/Stage.h"

namespace {

// "alpine, forest, pass": the names for a line of help or of an error.
std::string stageNamesInLine()
{
    // Each name but the first gets a comma and a space before it; with no stages the line is
    // empty.
    std::string names;
    for (const Stage& stage : stages) names += (names.empty() ? "" : ", ") + std::string(stage.name);
    return names;
}

} // namespace

Options parseOptions(int argc, const char* const* argv)
{
    Options options;
    // Starts at 1 to pass over the program's name. Arguments are read in order, and a later
    // --stage or --verify replaces an earlier one.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--window") == 0) {
            options.fullScreen = false;
        } else if (std::strcmp(argv[i], "--stage") == 0) {
            // Checked before the value is taken, so a trailing --stage reports an error rather
            // than reading past argv.
            if (i + 1 == argc) {
                options.error = "--stage needs a stage's name (" + stageNamesInLine() + ")";
                return options;
            }
            // The pre-increment consumes the name, so the loop never reads it again as an option.
            options.stage = argv[++i];
            // The first error returns at once, with the options read so far still set and the rest
            // unread.
            if (findStage(options.stage) == nullptr) {
                options.error = "no stage is called '" + options.stage + "' (the stages: " + stageNamesInLine() + ")";
                return options;
            }
        } else if (std::strcmp(argv[i], "--verify") == 0) {
            if (i + 1 == argc) {
                options.error = "--verify needs a run file";
                return options;
            }
            // The file is only named here; nothing checks that it exists.
            options.verify = argv[++i];
        } else if (std::strcmp(argv[i], "--list-stages") == 0) {
            options.listStages = true;
        } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            options.help = true;
        } else if (std::strcmp(argv[i], "--version") == 0) {
            options.version = true;
        } else {
            // Anything not matched, a stray value included, ends parsing with this error.
            options.error = std::string("unknown option '") + argv[i] + "' (rallodex --help lists the options)";
            return options;
        }
    }
    return options;
}

// One fixed string with the usage line first, returned as is for the caller to print.
const char* optionsHelp()
{
    return "Usage: rallodex [--window] [--stage NAME] [--list-stages] [--verify FILE] [--help] [--version]\n"
           "A time trial on mountain stages. The game opens on its title screen; without options it\n"
           "fills the screen at the desktop's own resolution (the display mode is never changed),\n"
           "or keeps to a window when the settings say so.\n"
           "\n"
           "  --window       play in a 1024x768 window (it can be resized)\n"
           "  --stage NAME   start straight into the race on stage NAME, skipping the title\n"
           "  --list-stages  show the stages' names, one a line, and quit\n"
           "  --verify FILE  race the run file's inputs again without a window and say whether its\n"
           "                 times are proven (exit code 0) or which checkpoint differs (1)\n"
           "  --help         show this text and quit\n"
           "  --version      show the version and quit\n"
           "\n"
           "In the game, F1 shows the keys and the gamepad's controls; Esc opens the pause menu.\n"
           "Settings are kept in $XDG_CONFIG_HOME/rallodex/settings.toml (~/.config/rallodex/).\n";
}

// RALLODEX_VERSION is the CMake project's version, set for this file by the build.
const char* versionLine() { return "rallodex " RALLODEX_VERSION "\n"; }

// The build's version macro as a string literal, without the name or a newline.
const char* versionNumber() { return RALLODEX_VERSION; }

// Unlike the help line, every name ends with its own newline, so three stages make three lines.
std::string stageList()
{
    std::string list;
    for (const Stage& stage : stages) list += std::string(stage.name) + "\n";
    return list;
}
