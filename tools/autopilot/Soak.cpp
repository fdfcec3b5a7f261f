// SPDX-License-Identifier: GPL-3.0-or-later
#include "Soak.h"
#include <GL/gl.h>
#include <malloc.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <vector>
#include "Race.h"

namespace {

// Growth of resident memory from the first half of the judged races to the second that still
// counts as flat, and the rise of the mean frame time over the first race's that still counts
// as steady.
constexpr double allowedGrowthMb = 8.0;
// Races judged for memory leave out the first, which warms up (the first ghost, the GL
// driver's pools); below this many judged races the soak is too short to tell a leak.
constexpr std::size_t fewestJudgedRaces = 3;
constexpr double allowedFrameRise = 1.5;
constexpr double secondsLimit = 600.0;

// Resident memory at a quiet moment: the GL has finished every frame sent, and the memory the
// allocator holds free is handed back. What is left is what the game keeps; the GL driver's
// memory for the frames in flight (tens of megabytes for a view of the whole valley) and the
// free pages it leaves in the heap would otherwise count as growth whenever a race happens to
// end on a heavier frame than the first.
double residentMb()
{
    glFinish();
    malloc_trim(0);
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// What the allocator has handed out and not had back, at the same quiet moment: the game's and
// the GL driver's heap, without the mappings the driver makes itself (its compiled shaders),
// which resident memory counts too.
double heapInUseMb() { return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0); }

struct RaceFigures {
    RaceOutcome outcome;
    double residentMb;
    double heapMb;
};

void printRace(int number, const RaceFigures& race)
{
    const RaceOutcome& o = race.outcome;
    std::printf("race %d: %s, %d resets, %ld frames, frame %.1f ms mean %.1f ms worst, %d GL errors, resident %.1f MB, "
                "heap in use %.1f MB\n",
                number, o.displayed.c_str(), o.resets, o.frames, o.meanFrameMs, o.worstFrameMs, o.glErrors,
                race.residentMb, race.heapMb);
    std::fflush(stdout);
}

// The least resident memory after any of the races from `begin` to `end`.
double floorMb(std::vector<RaceFigures>::const_iterator begin, std::vector<RaceFigures>::const_iterator end)
{
    double least = begin->residentMb;
    for (auto race = begin; race != end; ++race) least = std::min(least, race->residentMb);
    return least;
}

// Whether memory levels off. Even at a quiet moment, what the game holds after a race varies
// by some megabytes from race to race, so single races are not compared: a leak raises the
// floor, the least memory seen, from the first half of the races after the first to the second.
bool memoryLevelsOff(const std::vector<RaceFigures>& races)
{
    if (races.size() < fewestJudgedRaces + 1) {
        std::printf("soak: memory not judged: %zu races, at least %zu needed\n", races.size(), fewestJudgedRaces + 1);
        return true;
    }
    const auto judged = races.begin() + 1;
    const auto middle = judged + static_cast<std::ptrdiff_t>((races.end() - judged) / 2);
    const double growth = floorMb(middle, races.end()) - floorMb(judged, middle);
    std::printf("soak: least resident memory %.1f MB in the first half of the races after the first, %+.1f MB in the second\n",
                floorMb(judged, middle), growth);
    return growth <= allowedGrowthMb;
}

int judge(const std::vector<RaceFigures>& races)
{
    const RaceFigures& first = races.front();
    const RaceFigures& last = races.back();
    int errors = 0;
    for (const RaceFigures& race : races) errors += race.outcome.glErrors;
    const double rise = last.outcome.meanFrameMs / first.outcome.meanFrameMs;
    std::printf("soak: %zu races, mean frame %.1f ms first, %.1f ms last, %d GL errors\n", races.size(),
                first.outcome.meanFrameMs, last.outcome.meanFrameMs, errors);
    bool ok = true;
    for (const RaceFigures& race : races) {
        if (!race.outcome.why.empty()) {
            std::printf("soak failed: a race did not finish: %s\n", race.outcome.why.c_str());
            ok = false;
        }
    }
    if (errors > 0) std::printf("soak failed: OpenGL errors\n"), ok = false;
    if (!memoryLevelsOff(races)) std::printf("soak failed: resident memory grew\n"), ok = false;
    if (rise > allowedFrameRise) std::printf("soak failed: frames got slower\n"), ok = false;
    return ok ? 0 : 1;
}

}  // namespace

int soak(App& app, double seconds)
{
    FrameTime realTime(false);
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    std::vector<RaceFigures> races;
    do {
        if (!races.empty()) restartRace(app);
        // Braced members are worked out in order: the memory is read once the race is over.
        const RaceFigures race{driveRace(app, secondsLimit, realTime), residentMb(), heapInUseMb()};
        races.push_back(race);
        printRace(static_cast<int>(races.size()), race);
        if (!race.outcome.why.empty()) break;
    } while (std::chrono::duration<double>(Clock::now() - start).count() < seconds);
    return judge(races);
}
