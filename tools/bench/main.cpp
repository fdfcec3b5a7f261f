// SPDX-License-Identifier: GPL-3.0-or-later
// The game's figures in one unpaced run on a scratch copy of a data folder: start-up to the
// first frame from the world cache and from the scene import, frame rates in the default
// chase view for every draw variant with culling on and off, the default frame's stages at
// fixed views along the course in milliseconds and in fill units of this machine, the
// physics step, the car's sound update, peak memory.
//   rallodex-bench <data folder> [frames per variant [picture folder]]
// With a picture folder, each fixed view's frame is also written there as <view>.ppm.
#include <sys/resource.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>
#include "FillUnit.h"
#include "FramePicture.h"
#include "FrameStages.h"
#include "ScratchData.h"
#include "app/FrameLoop.h"
#include <memory>
#include "app/App.h"
#include "app/Screens.h"
#include "app/Window.h"
#include "platform/events.h"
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

// `app` started in a new window into the race, timed until its first frame is presented.
// Negative when the start failed.
double startToFirstFrame(App& app)
{
    app.paced = false;
    const Clock::time_point start = Clock::now();
    const int created = createWindow(app, "Rallodex", 1024, 768);
    if (created != windowOk) {
        std::fprintf(stderr, "rallodex-bench: %s\n", windowResultText(created));
        return -1.0;
    }
    driveNewRace(app);
    return drawOneFrame(app) ? secondsSince(start) : -1.0;
}

// The start-up of a fresh game, timed, and its window closed again.
double timedStart()
{
    const auto app = std::make_unique<App>();
    const double seconds = startToFirstFrame(*app);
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

// One row per fixed view: each stage, the whole frame and the motion blur's addition, in
// milliseconds and in fill units, the frame rate of the unblurred frame and the world meshes
// it drew.
void printStages(App& app, int frames, const char* pictures)
{
    app.race.sim->newRace();  // the car at rest and no clock: the same pictures in every run
    const double unit = fillUnitMs();
    std::printf("\none fill unit (a full-screen textured trilinear layer): %.2f ms\n", unit);
    std::printf("the same layer as triangles in square cells, in fill units:");
    for (const int cell : {32, 16, 8}) std::printf(" %d px %.2f", cell, fillUnitMs(cell) / unit);
    std::printf("\n");
    std::printf("default chase frame (buffer objects, culled), %d frames each; ms / fill units\n%-12s", frames, "view");
    for (const char* name : frameStageNames) std::printf(" %13s", name);
    std::printf(" %13s %13s %7s %7s\n", "frame", "blur adds", "fps", "meshes");
    for (const CourseView& view : courseViews(app)) {
        showView(app, view);
        const FrameCost cost = measureFrame(app, frames);
        if (pictures != nullptr) {
            drawRaceView(app);
            writeFramePicture(std::string(pictures) + "/" + view.name + ".ppm");
        }
        std::printf("%-12s", view.name.c_str());
        for (const double ms : cost.stageMs) std::printf(" %7.1f/%5.2f", ms, ms / unit);
        std::printf(" %7.1f/%5.2f %7.1f/%5.2f %7.1f %7d\n", cost.frameMs, cost.frameMs / unit, cost.blurMs,
                    cost.blurMs / unit, 1000.0 / cost.frameMs, app.debug.worldMeshesDrawn);
    }
}

double peakResidentMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace

int main(int argc, char** argv)
{
    const int frames = argc > 2 ? std::atoi(argv[2]) : 100;
    if (argc < 2 || frames <= 0) {
        std::fprintf(stderr, "usage: %s <data folder> [frames per variant [picture folder]]\n", argv[0]);
        return 2;
    }
    if (!isDataFolder(argv[1])) return 2;
    // The sound update is timed on OpenAL Soft's silent output unless another is chosen, so
    // the figure is the same with or without a sound device.
    setenv("ALSOFT_DRIVERS", "null", 0);
    const ScratchData data(argv[1]);
    std::filesystem::current_path(data.runFolder());
    const std::filesystem::path cache = data.bin() / "gfx" / "models" / "world.rdx";
    if (!std::filesystem::exists(cache)) {
        // Freshly made data has no cache yet: the game's first start writes it.
        if (timedStart() < 0.0) return 1;
    }
    const double fromCache = timedStart();
    std::filesystem::remove(cache);
    const auto app = std::make_unique<App>();
    const double fromImport = startToFirstFrame(*app);
    if (fromCache < 0.0 || fromImport < 0.0) return 1;
    std::printf("start-up to the first frame: %.2f s from the cache, %.2f s from the scene import (%.1f x)\n",
                fromCache, fromImport, fromImport / fromCache);

    // The car rolls forward so that the chase view moves as in a race.
    platform::injectKey(platform::Key::W, true);
    std::printf("\nchase view, %d frames each, 1024x768, unpaced\n%-24s %10s %10s %12s %12s\n", frames, "variant",
                "fps", "culled fps", "cpu ms", "culled cpu ms");
    for (const Variant& variant : variants) {
        const Cost all = frameCost(*app, variant, false, frames);
        const Cost culled = frameCost(*app, variant, true, frames);
        std::printf("%-24s %10.1f %10.1f %12.2f %12.2f\n", variant.name, 1.0 / all.wall, 1.0 / culled.wall,
                    all.cpu * 1e3, culled.cpu * 1e3);
    }
    platform::injectKey(platform::Key::W, false);
    printStages(*app, frames, argc > 3 ? argv[3] : nullptr);
    std::printf("\nsimulation step (1/60 s): %.1f us\n", simulationStepMicros(*app, 600));
    app->race.sim->newRace();
    std::printf("sound update a frame: %.1f us%s\n", soundUpdateMicros(*app, 600),
                app->carAudio.heard() ? "" : " (no audio output: the gearbox alone)");
    std::printf("peak resident memory: %.0f MB\n", peakResidentMb());
    destroyWindow(*app);
    return 0;
}
