#include "Soak.h"
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <vector>
#include "Race.h"

namespace {

// Growth of resident memory after the first race that still counts as flat, and the rise of
// the mean frame time over the first race's that still counts as steady.
constexpr double allowedGrowthMb = 8.0;
constexpr double allowedFrameRise = 1.5;
constexpr double secondsLimit = 600.0;

double residentMb()
{
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

struct RaceFigures {
    RaceOutcome outcome;
    double residentMb;
};

void printRace(int number, const RaceFigures& race)
{
    const RaceOutcome& o = race.outcome;
    std::printf("race %d: %s, %d resets, %ld frames, frame %.1f ms mean %.1f ms worst, %d GL errors, resident %.1f MB\n",
                number, o.displayed.c_str(), o.resets, o.frames, o.meanFrameMs, o.worstFrameMs, o.glErrors,
                race.residentMb);
    std::fflush(stdout);
}

int judge(const std::vector<RaceFigures>& races)
{
    const RaceFigures& first = races.front();
    const RaceFigures& last = races.back();
    int errors = 0;
    for (const RaceFigures& race : races) errors += race.outcome.glErrors;
    const double growth = last.residentMb - first.residentMb;
    const double rise = last.outcome.meanFrameMs / first.outcome.meanFrameMs;
    std::printf("soak: %zu races, resident %.1f MB after the first, %+.1f MB after the last, "
                "mean frame %.1f ms first, %.1f ms last, %d GL errors\n",
                races.size(), first.residentMb, growth, first.outcome.meanFrameMs, last.outcome.meanFrameMs, errors);
    bool ok = true;
    for (const RaceFigures& race : races) {
        if (!race.outcome.why.empty()) {
            std::printf("soak failed: a race did not finish: %s\n", race.outcome.why.c_str());
            ok = false;
        }
    }
    if (errors > 0) std::printf("soak failed: OpenGL errors\n"), ok = false;
    if (growth > allowedGrowthMb) std::printf("soak failed: resident memory grew\n"), ok = false;
    if (rise > allowedFrameRise) std::printf("soak failed: frames got slower\n"), ok = false;
    return ok ? 0 : 1;
}

}  // namespace

int soak(double seconds)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    std::vector<RaceFigures> races;
    do {
        if (!races.empty()) restartRace();
        RaceFigures race{driveRace(secondsLimit), 0.0};
        race.residentMb = residentMb();
        races.push_back(race);
        printRace(static_cast<int>(races.size()), race);
        if (!race.outcome.why.empty()) break;
    } while (std::chrono::duration<double>(Clock::now() - start).count() < seconds);
    return judge(races);
}
