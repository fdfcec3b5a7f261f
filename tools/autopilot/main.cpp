// Races the generated course in the real game: the game core in a real window, keys sent
// through the platform's event queue, in a scratch copy of the data folder.
//
//   rallodex-autopilot <data folder>                 one race, then the finish checks
//   rallodex-autopilot <data folder> --soak SECONDS  races again and again
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include "FinishChecks.h"
#include "Race.h"
#include "ScratchData.h"
#include "Soak.h"
#include "app/Game.h"
#include "app/Window.h"

namespace {

// Ten minutes of game time: several times what the course takes with a few resets.
constexpr double secondsLimit = 600.0;

int fail(const std::string& why)
{
    std::printf("could not finish: %s\n", why.c_str());
    return 1;
}

int raceOnce(const ScratchData& data, const std::vector<int>& before)
{
    const RaceOutcome outcome = driveRace(secondsLimit);
    if (!outcome.why.empty()) return fail(outcome.why);
    if (const std::string error = checkFinish(data.highscoreFile(), before, outcome.displayed); !error.empty()) {
        return fail(error);
    }
    std::printf("finished in %s after %d resets; %.1f s of wall time from the start line to the finish (%.2f x the race time)\n",
                outcome.displayed.c_str(), outcome.resets, outcome.wallSeconds,
                outcome.wallSeconds * 1000.0 / std::max(outcome.timeMs, 1));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool soaking = argc == 4 && std::string(argv[2]) == "--soak";
    if (argc != 2 && !soaking) {
        std::fprintf(stderr, "usage: %s <data folder> [--soak SECONDS]\n", argv[0]);
        return 2;
    }
    const ScratchData data(argv[1]);
    std::filesystem::current_path(data.runFolder());
    std::vector<int> before;
    if (const std::string error = readWrittenTimes(data.highscoreFile(), before); !error.empty()) return fail(error);
    const int created = createWindow("Rallodex", 1024, 768);
    if (created != windowOk) return fail(windowResultText(created));
    const int code = soaking ? soak(std::atof(argv[3])) : raceOnce(data, before);
    destroyWindow();
    return code;
}
