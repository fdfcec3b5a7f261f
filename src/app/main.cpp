// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>
#include <string>
#include "app/FrameLoop.h"
#include "app/Options.h"
#include "platform/places.h"
#include "sim/VerifyRunFile.h"

namespace {
// An installed game reads its shipped data beside the program and writes in the player's
// folder; run from the source tree it reads and writes in bin/ as named. Returns an error line.
std::string choosePlaces()
{
    const std::string shipped = platform::installedDataFolder();
    if (shipped.empty()) return {};
    const std::string player = platform::playerFolder();
    if (player.empty()) return "neither XDG_DATA_HOME nor HOME names a folder to keep the highscores in";
    platform::useInstalledPlaces(shipped, player);
    return {};
}
} // namespace

int main(int argc, char** argv)
{
    const Options options = parseOptions(argc, argv);
    if (!options.error.empty()) {
        std::fprintf(stderr, "Rallodex: %s\n", options.error.c_str());
        return 2;
    }
    if (options.listStages) {
        std::fputs(stageList().c_str(), stdout);
        return 0;
    }
    if (options.help || options.version) {
        std::fputs(options.help ? optionsHelp() : versionLine(), stdout);
        return 0;
    }
    const std::string placesError = choosePlaces();
    if (!placesError.empty()) {
        std::fprintf(stderr, "Rallodex: %s\n", placesError.c_str());
        return 2;
    }
    if (!options.verify.empty()) {
        const Verdict verdict = verifyRunFile(options.verify, versionNumber());
        std::fprintf(verdict.proven ? stdout : stderr, "%s\n", verdict.line.c_str());
        return verdict.proven ? 0 : 1;
    }
    return runGame(options);
}
