// SPDX-License-Identifier: GPL-3.0-or-later
// Races the generated course in the real game: the game core in a real window, keys sent
// through the platform's event queue, in a scratch copy of the data folder.
//
//   rallodex-autopilot <data folder>                 one race, then the finish checks
//   rallodex-autopilot <data folder> --races N       N races, each started with Return after the first
//   rallodex-autopilot <data folder> --soak SECONDS  races again and again
// Each races the stage named by --stage NAME after the folder, else the first.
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
#include <memory>
#include "app/App.h"
#include "app/Screens.h"
#include "app/Window.h"
#include "race/RaceClock.h"
#include "race/SplitGap.h"

namespace {

// Ten minutes of game time: several times what the course takes with a few resets.
constexpr double secondsLimit = 600.0;

int fail(const std::string& why)
{
    std::printf("could not finish: %s\n", why.c_str());
    return 1;
}

// The gap to the ghost at each checkpoint after the start line, as the clock shows it.
std::string splitsText(const std::vector<int>& raced, const std::vector<int>& best)
{
    std::string text;
    for (std::size_t i = 0; i < raced.size() && i < best.size(); ++i) {
        text += (i > 0 ? " " : "") + gapText(raced[i] - best[i]);
    }
    return text;
}

// One race and its checks; after its result line, the gaps to the ghost it raced against (if
// it had one) and the best run kept now.
int raceOnce(App& app, const ScratchData& data)
{
    std::vector<int> before;
    const std::filesystem::path highscores = data.highscoreFile(*app.race.stage);
    if (const std::string error = readWrittenTimes(highscores, before); !error.empty()) return fail(error);
    const RaceOutcome outcome = driveRace(app, secondsLimit);
    if (!outcome.why.empty()) return fail(outcome.why);
    if (const std::string error = checkFinish(highscores, before, outcome.displayed); !error.empty()) {
        return fail(error);
    }
    std::printf("finished in %s after %d resets; %.1f s of wall time from the start line to the finish (%.2f x the race time)\n",
                outcome.displayed.c_str(), outcome.resets, outcome.wallSeconds,
                outcome.wallSeconds * 1000.0 / std::max(outcome.timeMs, 1));
    const GhostRun& raced = app.race.bestRun.ghost();
    if (!raced.samples.empty()) {
        std::printf("splits: %s\n", splitsText(app.race.sim->race().checkpointMs, raced.checkpointMs).c_str());
    }
    const GhostRun& best = app.race.bestRun.best();
    std::printf("ghost: %zu samples, best %s\n", best.samples.size(), clockText(best.timeMs).c_str());
    std::fflush(stdout);
    return 0;
}

// `count` races in one run of the game, each after the first started with Return.
int race(App& app, const ScratchData& data, int count)
{
    for (int i = 0; i < count; ++i) {
        if (i > 0) restartRace(app);
        if (const int code = raceOnce(app, data); code != 0) return code;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // --stage NAME comes right after the folder and is taken off before the other options.
    const Stage* stage = &stages[0];
    std::vector<char*> args(argv, argv + argc);
    if (argc >= 4 && std::string(argv[2]) == "--stage") {
        stage = findStage(argv[3]);
        if (stage == nullptr) {
            std::fprintf(stderr, "%s: no stage is called '%s'\n", argv[0], argv[3]);
            return 2;
        }
        args.erase(args.begin() + 2, args.begin() + 4);
    }
    argc = static_cast<int>(args.size());
    argv = args.data();
    const std::string option = argc == 4 ? argv[2] : "";
    const bool soaking = option == "--soak";
    const int races = option == "--races" ? std::atoi(argv[3]) : 1;
    if ((argc != 2 && !soaking && option != "--races") || races < 1) {
        std::fprintf(stderr, "usage: %s <data folder> [--stage NAME] [--races N | --soak SECONDS]\n", argv[0]);
        return 2;
    }
    if (!isDataFolder(argv[1])) return 2;
    const ScratchData data(argv[1]);
    std::filesystem::current_path(data.runFolder());
    const auto app = std::make_unique<App>();
    app->settings.stage = stage->name;
    const int created = createWindow(*app, "Rallodex", 1024, 768);
    if (created != windowOk) return fail(windowResultText(created));
    driveNewRace(*app);
    const int code = soaking ? soak(*app, std::atof(argv[3])) : race(*app, data, races);
    destroyWindow(*app);
    return code;
}
