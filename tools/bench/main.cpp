// SPDX-License-Identifier: GPL-3.0-or-later
// The game's figures in one unpaced run on a scratch copy of a data folder: start-up to the
// first frame from the world cache and from the scene import, frame rates in the default
// chase view for every draw variant with culling on and off, the default frame's stages at
// fixed views along the course in milliseconds and in fill units of this machine, the
// timedemo of a recorded run over the whole course, the physics step, the car's sound
// update, peak memory. The fixed views and the timedemo are measured twice in the same run:
// with every world mesh at full detail (before) and as the game draws it (after).
//   rallodex-bench <data folder> [frames per variant [picture folder]] [--stage NAME]
//                  [--run GHOST FILE] [--timedemo-only] [--every N]
// With a picture folder, each fixed view's frame is also written there as <view>-<before|after>.ppm,
// and every half second of the timedemo's start straight as frame-<sample>.ppm.
// --run replays that ghost file's run (by default the stage's own best run, when there is one);
// --every N replays only every Nth step of it, for a quicker look.
#include <sys/resource.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include "FillUnit.h"
#include "FramePicture.h"
#include "FrameStages.h"
#include "ScratchData.h"
#include "Timedemo.h"
#include "app/FrameLoop.h"
#include <memory>
#include "app/App.h"
#include "app/Screens.h"
#include "app/Window.h"
#include "content/Stage.h"
#include "platform/events.h"
#include "race/GhostFile.h"
#include "sim/SoundFeed.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

double processSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Microseconds of the car's sound update a drawn frame (reading the simulation, the gearbox,
// every voice's gain and pitch, the co-driver's queue) while the car drives on with W held.
double soundUpdateMicros(App& app, int frames)
{
    StepInput input;
    input.keys.forward = true;
    double seconds = 0.0;
    for (int i = 0; i < frames; ++i) {
        app.race.sim->step(input);
        const Clock::time_point start = Clock::now();
        app.carAudio.update(carSoundsOf(*app.race.sim, app.race.paceNotes, 1.0f), 1.0f / 60.0f);
        seconds += secondsSince(start);
    }
    return seconds * 1e6 / frames;
}

// Handles waiting messages and draws one frame; false once the game quit.
bool drawOneFrame(App& app)
{
    for (;;) {
        const PassResult result = framePass(app);
        if (result == PassResult::Quit) return false;
        if (result == PassResult::Frame) return true;
    }
}

// `app` started in a new window into the race on `stage`, timed until its first frame is
// presented. Negative when the start failed.
double startToFirstFrame(App& app, const Stage& stage)
{
    app.paced = false;
    app.settings.stage = stage.name;
    const Clock::time_point start = Clock::now();
    const int created = createWindow(app, "Rallodex", 1024, 768);
    if (created != windowOk) {
        std::fprintf(stderr, "rallodex-bench: %s\n", windowResultText(created));
        return -1.0;
    }
    driveNewRace(app);
    return drawOneFrame(app) ? secondsSince(start) : -1.0;
}

// The start-up of a fresh game on `stage`, timed, and its window closed again.
double timedStart(const Stage& stage)
{
    const auto app = std::make_unique<App>();
    const double seconds = startToFirstFrame(*app, stage);
    if (seconds >= 0.0) destroyWindow(*app);
    return seconds;
}

struct Variant {
    const char* name;
    int path;
    bool lists;
};

const Variant variants[] = {
    {"immediate mode", 0, false}, {"immediate + lists", 0, true}, {"vertex arrays", 1, false},
    {"vertex arrays + lists", 1, true}, {"buffer objects", 2, false},
};

struct Cost {
    double wall;
    double cpu;
};

// Seconds per frame of `frames` frames in the car's chase view as the variant draws them.
Cost frameCost(App& app, const Variant& variant, bool culling, int frames)
{
    app.settings.display.renderPath = variant.path;
    app.settings.display.displayLists = variant.lists;
    app.settings.display.culling = culling;
    drawOneFrame(app);
    const Clock::time_point start = Clock::now();
    const double cpuStart = processSeconds();
    for (int i = 0; i < frames; ++i) drawOneFrame(app);
    return {secondsSince(start) / frames, (processSeconds() - cpuStart) / frames};
}

// Microseconds of one 1/60 s simulation step (control, physics, checkpoints, clock) of the car
// rolling on the course.
double simulationStepMicros(App& app, int steps)
{
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < steps; ++i) {
        app.race.sim->step(StepInput{});
    }
    return secondsSince(start) * 1e6 / steps;
}

// The two ways a frame is measured: every world mesh at full detail, and as the game draws it.
struct Detail {
    const char* name;
    bool full;
};
const Detail details[] = {{"before", true}, {"after", false}};

// One row per fixed view and way of drawing: each stage, the whole frame and the motion blur's
// addition, in milliseconds and in fill units, the frame rate of the unblurred frame and the
// world meshes it drew.
void printStages(App& app, int frames, const char* pictures)
{
    app.race.sim->newRace();  // the car at rest and no clock: the same pictures in every run
    const double unit = fillUnitMs();
    std::printf("\none fill unit (a full-screen textured trilinear layer): %.2f ms\n", unit);
    std::printf("the same layer as triangles in square cells, in fill units:");
    for (const int cell : {32, 16, 8}) std::printf(" %d px %.2f", cell, fillUnitMs(cell) / unit);
    std::printf("\n");
    std::printf("default chase frame (buffer objects, culled), %d frames each; ms / fill units\n%-19s", frames, "view");
    for (const char* name : frameStageNames) std::printf(" %13s", name);
    std::printf(" %13s %13s %7s %7s\n", "frame", "blur adds", "fps", "meshes");
    for (const CourseView& view : courseViews(app)) {
        showView(app, view);
        for (const Detail& detail : details) {
            app.debug.fullDetail = detail.full;
            const FrameCost cost = measureFrame(app, frames);
            if (pictures != nullptr) {
                drawRaceView(app);
                writeFramePicture(std::string(pictures) + "/" + view.name + "-" + detail.name + ".ppm");
            }
            std::printf("%-19s", (view.name + " " + detail.name).c_str());
            for (const double ms : cost.stageMs) std::printf(" %7.1f/%5.2f", ms, ms / unit);
            std::printf(" %7.1f/%5.2f %7.1f/%5.2f %7.1f %7d\n", cost.frameMs, cost.frameMs / unit, cost.blurMs,
                        cost.blurMs / unit, 1000.0 / cost.frameMs, app.debug.worldMeshesDrawn);
        }
    }
    app.debug.fullDetail = false;
}

// The run in the ghost file at `path`; false with one line naming the file when it cannot be
// read or holds no samples.
bool readRun(const std::string& path, GhostRun& run)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    std::string fault = file ? "" : "cannot be read";
    if (fault.empty() && decodeGhost(bytes.str(), run, fault) && run.samples.empty()) fault = "holds no samples";
    if (fault.empty()) return true;
    std::fprintf(stderr, "rallodex-bench: %s: %s\n", path.c_str(), fault.c_str());
    return false;
}

// The timedemo of `run` before and after, each row the mean, the 1 % slowest and the worst
// frame and where on the course the slowest frames fall; then where the mean frame's time goes.
void printTimedemo(App& app, const GhostRun& run, int every, const char* pictures)
{
    std::printf("\ntimedemo: every %d of the %zu steps of a %.1f s run, chase view, blur and HUD, unpaced\n"
                "%-8s %9s %9s %9s %9s  %s\n",
                every, run.samples.size(), run.timeMs / 1000.0, "", "mean ms", "1% ms", "worst ms", "cpu ms",
                "checkpoints of the 1% slowest");
    std::vector<TimedemoFigures> all;
    for (const Detail& detail : details) {
        app.debug.fullDetail = detail.full;
        const bool picturesNow = pictures != nullptr && !detail.full;
        all.push_back(runTimedemo(app, run, every, picturesNow ? pictures : ""));
        const TimedemoFigures& figures = all.back();
        std::printf("%-8s %9.1f %9.1f %9.1f %9.1f  %s\n", detail.name, figures.meanMs, figures.slowPercentMs,
                    figures.worstMs, figures.cpuMs, figures.slowStretch.c_str());
    }
    app.debug.fullDetail = false;
    std::printf("the mean frame by stage, ms\n%-8s", "");
    for (const char* name : frameStageNames) std::printf(" %11s", name);
    std::printf(" %11s\n", "present");
    for (std::size_t d = 0; d < all.size(); ++d) {
        std::printf("%-8s", details[d].name);
        for (const double ms : all[d].stageMs) std::printf(" %11.1f", ms);
        std::printf(" %11.1f\n", all[d].presentMs);
    }
}

double peakResidentMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace

// The draw variants, the fixed views, the simulation step and the sound update.
void printFigures(App& app, int frames, const char* pictures)
{
    // The car rolls forward so that the chase view moves as in a race.
    platform::injectKey(platform::Key::W, true);
    std::printf("\nchase view, %d frames each, 1024x768, unpaced\n%-24s %10s %10s %12s %12s\n", frames, "variant",
                "fps", "culled fps", "cpu ms", "culled cpu ms");
    for (const Variant& variant : variants) {
        const Cost all = frameCost(app, variant, false, frames);
        const Cost culled = frameCost(app, variant, true, frames);
        std::printf("%-24s %10.1f %10.1f %12.2f %12.2f\n", variant.name, 1.0 / all.wall, 1.0 / culled.wall,
                    all.cpu * 1e3, culled.cpu * 1e3);
    }
    platform::injectKey(platform::Key::W, false);
    printStages(app, frames, pictures);
    std::printf("\nsimulation step (1/60 s): %.1f us\n", simulationStepMicros(app, 600));
    app.race.sim->newRace();
    std::printf("sound update a frame: %.1f us%s\n", soundUpdateMicros(app, 600),
                app.carAudio.heard() ? "" : " (no audio output: the gearbox alone)");
}

// The command line.
struct BenchArgs {
    std::string data;                  // the data folder copied for the run
    int frames = 100;                  // frames per variant and view
    std::string pictures;              // where the pictures go, made absolute; empty for none
    const Stage* stage = &stages[0];   // --stage NAME
    std::string run;                   // --run FILE, made absolute; empty for the stage's own ghost
    bool timedemoOnly = false;         // --timedemo-only: start-up and the timedemo alone
    int every = 1;                     // --every N: the timedemo replays every Nth step only
};

// False with the usage line when the command line does not parse.
bool parseArgs(int argc, char** argv, BenchArgs& args)
{
    std::vector<std::string> positional;
    bool ok = true;
    for (int i = 1; i < argc && ok; ++i) {
        const std::string arg = argv[i];
        if (arg == "--timedemo-only") {
            args.timedemoOnly = true;
        } else if ((arg == "--stage" || arg == "--run" || arg == "--every") && i + 1 < argc) {
            const std::string value = argv[++i];
            if (arg == "--run") args.run = std::filesystem::absolute(value).string();
            if (arg == "--stage") args.stage = findStage(value);
            if (arg == "--every") args.every = std::atoi(value.c_str());
            ok = args.stage != nullptr && args.every > 0;
        } else if (arg.rfind("--", 0) != 0 && positional.size() < 3) {
            positional.push_back(arg);
        } else {
            ok = false;
        }
    }
    if (positional.size() > 1) args.frames = std::atoi(positional[1].c_str());
    if (positional.size() > 2) args.pictures = std::filesystem::absolute(positional[2]).string();
    ok = ok && !positional.empty() && args.frames > 0;
    if (!ok) {
        std::fprintf(stderr,
                     "usage: %s <data folder> [frames per variant [picture folder]] [--stage NAME] [--run GHOST FILE] "
                     "[--timedemo-only] [--every N]\n",
                     argv[0]);
    }
    if (!positional.empty()) args.data = positional[0];
    return ok;
}

int main(int argc, char** argv)
{
    BenchArgs args;
    if (!parseArgs(argc, argv, args)) return 2;
    if (!isDataFolder(args.data)) return 2;
    // The sound update is timed on OpenAL Soft's silent output unless another is chosen, so
    // the figure is the same with or without a sound device.
    setenv("ALSOFT_DRIVERS", "null", 0);
    const ScratchData data(args.data);
    std::filesystem::current_path(data.runFolder());
    // Without --run the stage's own best run is replayed, when a race has left one.
    const std::string runFile = args.run.empty() ? stagePaths(*args.stage).ghost : args.run;
    const bool replay = !args.run.empty() || std::filesystem::exists(runFile);
    GhostRun run;
    if (replay && !readRun(runFile, run)) return 1;
    const std::filesystem::path cache = stagePaths(*args.stage).worldCache;
    if (!std::filesystem::exists(cache)) {
        // Freshly made data has no cache yet: the game's first start writes it.
        if (timedStart(*args.stage) < 0.0) return 1;
    }
    std::printf("stage %s\n", args.stage->name);
    const auto app = std::make_unique<App>();
    if (args.timedemoOnly) {
        if (startToFirstFrame(*app, *args.stage) < 0.0) return 1;
    } else {
        const double fromCache = timedStart(*args.stage);
        std::filesystem::remove(cache);
        const double fromImport = startToFirstFrame(*app, *args.stage);
        if (fromCache < 0.0 || fromImport < 0.0) return 1;
        std::printf("start-up to the first frame: %.2f s from the cache, %.2f s from the scene import (%.1f x)\n",
                    fromCache, fromImport, fromImport / fromCache);
    }
    const char* pictures = args.pictures.empty() ? nullptr : args.pictures.c_str();
    if (!args.timedemoOnly) printFigures(*app, args.frames, pictures);
    if (replay) {
        printTimedemo(*app, run, args.every, pictures);
    } else {
        std::printf("\ntimedemo: no recorded run (%s is missing; race once or give --run FILE)\n", runFile.c_str());
    }
    std::printf("peak resident memory: %.0f MB\n", peakResidentMb());
    destroyWindow(*app);
    return 0;
}
