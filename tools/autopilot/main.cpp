// SPDX-License-Identifier: GPL-3.0-or-later
// Races the generated course in the real game: the game core in a real window, the driver
// choosing each step's keys from the simulation, in a scratch copy of the data folder.
//
//   rallodex-autopilot <data folder>                 one race, then the finish checks
//   rallodex-autopilot <data folder> --races N       N races, each started with Return after the first
//   rallodex-autopilot <data folder> --soak SECONDS  races again and again
//   rallodex-autopilot <data folder> --headless      one race in the simulation alone, no window, unpaced
//   rallodex-autopilot <data folder> --unpaced       the window's races with frames as fast as they
//                                                    are drawn, six steps each: the same races, sooner
//   rallodex-autopilot <data folder> --driver-seat   the window's races seen from the driver's seat (X)
// --stage NAME races that stage, else the first; --save-run FILE writes the (last) race's run file there
// (in the window, the one the game wrote itself): `rallodex --verify FILE` proves it.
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
#include "app/Options.h"
#include "app/Screens.h"
#include "app/Window.h"
#include "platform/events.h"
#include "platform/keys.h"
#include "race/GhostFile.h"
#include "race/RaceClock.h"
#include "race/SplitGap.h"
#include "sim/StageSimulation.h"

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

void printFinish(const RaceOutcome& outcome)
{
    std::printf("finished in %s after %d resets; %.1f s of wall time from the start line to the finish (%.2f x the race time)\n",
                outcome.displayed.c_str(), outcome.resets, outcome.wallSeconds,
                outcome.wallSeconds * 1000.0 / std::max(outcome.timeMs, 1));
}

// One race and its checks; after its result line, the gaps to the ghost it raced against (if
// it had one) and the best run kept now.
int raceOnce(App& app, const ScratchData& data, FrameTime& time)
{
    std::vector<int> before;
    const std::filesystem::path highscores = data.highscoreFile(*app.race.stage);
    if (const std::string error = readWrittenTimes(highscores, before); !error.empty()) return fail(error);
    const RaceOutcome outcome = driveRace(app, secondsLimit, time);
    if (!outcome.why.empty()) return fail(outcome.why);
    if (const std::string error = checkFinish(highscores, before, outcome.displayed); !error.empty()) {
        return fail(error);
    }
    printFinish(outcome);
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
int race(App& app, const ScratchData& data, int count, bool unpaced)
{
    app.paced = !unpaced;
    FrameTime time(unpaced);
    for (int i = 0; i < count; ++i) {
        if (i > 0) restartRace(app);
        if (const int code = raceOnce(app, data, time); code != 0) return code;
    }
    return 0;
}

// Writes the finished race's run file; an error line when it cannot.
int saveRunFile(const Simulation& sim, const std::string& path)
{
    if (path.empty()) return 0;
    if (const std::string error = saveRun(path, sim.recording(), "run"); !error.empty()) return fail(error);
    std::printf("run saved as %s\n", path.c_str());
    return 0;
}

// The run file the game itself wrote at the last finish, copied to `path`.
int copyGamesRunFile(const Stage& stage, const std::string& path)
{
    if (path.empty()) return 0;
    std::error_code error;
    std::filesystem::copy_file(stagePaths(stage).lastRun, path, std::filesystem::copy_options::overwrite_existing, error);
    if (error) return fail(stagePaths(stage).lastRun + ": the game's last run could not be copied (" + error.message() + ")");
    std::printf("the game's run file saved as %s\n", path.c_str());
    return 0;
}

// The window's races, the soak, or one race unseen, as the command line asks.
struct Command {
    int races = 1;
    double soakSeconds = 0.0;  // above 0: soak instead of racing
    const Stage* stage = &stages[0];
    bool headless = false;
    bool unpaced = false;      // the window's frames as fast as they are drawn, six steps each
    bool driverSeat = false;   // the window shows the race from the driver's seat (X pressed first)
    std::string saveRun;       // the run file to write after the last race; empty for none
};

bool parseCommand(int argc, char** argv, Command& command)
{
    for (int i = 2; i < argc; ++i) {
        const std::string option = argv[i];
        const bool valued = option == "--races" || option == "--soak" || option == "--save-run" || option == "--stage";
        if (valued && i + 1 == argc) return false;
        if (option == "--races") {
            command.races = std::atoi(argv[++i]);
        } else if (option == "--soak") {
            command.soakSeconds = std::atof(argv[++i]);
            if (command.soakSeconds <= 0.0) return false;
        } else if (option == "--stage") {
            command.stage = findStage(argv[++i]);
            if (command.stage == nullptr) return false;
        } else if (option == "--save-run") {
            command.saveRun = std::filesystem::absolute(argv[++i]).string();
        } else if (option == "--headless") {
            command.headless = true;
        } else if (option == "--unpaced") {
            command.unpaced = true;
        } else if (option == "--driver-seat") {
            command.driverSeat = true;
        } else {
            return false;
        }
    }
    const bool window = !command.headless && command.soakSeconds <= 0.0;
    return command.races >= 1 && !(command.headless && (command.races > 1 || command.soakSeconds > 0.0)) &&
           (window || !(command.unpaced || command.driverSeat));
}

int raceHeadless(const Stage& stage, const std::string& saveRunPath)
{
    std::string error;
    std::unique_ptr<Simulation> sim = loadStageSimulation(stage, versionNumber(), error);
    if (!sim) return fail(error);
    sim->newRace();
    const RaceOutcome outcome = raceUnseen(*sim, secondsLimit);
    if (!outcome.why.empty()) return fail(outcome.why);
    printFinish(outcome);
    return saveRunFile(*sim, saveRunPath);
}

}  // namespace

int main(int argc, char** argv)
{
    Command command;
    if (argc < 2 || !parseCommand(argc, argv, command)) {
        std::fprintf(stderr, "usage: %s <data folder> [--stage NAME] [--races N [--unpaced] [--driver-seat] | --soak SECONDS | --headless] [--save-run FILE]\n",
                     argv[0]);
        return 2;
    }
    if (!isDataFolder(argv[1])) return 2;
    const ScratchData data(argv[1]);
    std::filesystem::current_path(data.runFolder());
    if (command.headless) return raceHeadless(*command.stage, command.saveRun);
    const auto app = std::make_unique<App>();
    app->settings.stage = command.stage->name;
    const int created = createWindow(*app, "Rallodex", 1024, 768);
    if (created != windowOk) return fail(windowResultText(created));
    driveNewRace(*app);
    if (command.driverSeat) {
        platform::injectKey(platform::Key::X, true);
        platform::injectKey(platform::Key::X, false);
    }
    int code = command.soakSeconds > 0.0 ? soak(*app, command.soakSeconds) : race(*app, data, command.races, command.unpaced);
    if (code == 0 && command.soakSeconds <= 0.0) code = copyGamesRunFile(*command.stage, command.saveRun);
    destroyWindow(*app);
    return code;
}
