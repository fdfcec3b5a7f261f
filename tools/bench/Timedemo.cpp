// SPDX-License-Identifier: GPL-3.0-or-later
#include "Timedemo.h"
#include <GL/gl.h>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <numeric>
#include "FramePicture.h"
#include "FrameStages.h"
#include "StageClock.h"
#include "app/App.h"
#include "app/Camera.h"
#include "app/MotionBlur.h"
#include "platform/canvas.h"

namespace {

// The pictures cover the start straight: the first this many seconds of the run.
constexpr double pictureSeconds = 12.0;

using Clock = std::chrono::steady_clock;

// The car where `sample` has it, with the steering and wheel spin it had.
void placeCar(App& app, const GhostSample& sample)
{
    physics::Body& chassis = *app.race.sim->physics().chassis;
    chassis.sleep();
    chassis.setPosition(sample.chassis.position);
    chassis.setOrientation(sample.chassis.rotation);
    DriveState& drive = app.race.sim->drive();
    drive.steerAngle = sample.steer;
    std::copy(std::begin(sample.spin), std::end(sample.spin), std::begin(drive.wheelSpin));
}

double processSeconds()
{
    timespec t{};
    // Seconds plus nanoseconds as one value: 2 s and 500000000 ns give 2.5.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The speed value the game derives from the chassis' move in one step (four times its length).
float speedBetween(const GhostSample& from, const GhostSample& to)
{
    const physics::Vec3& a = from.chassis.position;
    const physics::Vec3& b = to.chassis.position;
    // A move of 0.5 units between samples gives 2.0.
    return 4.0f * Vector4(b.x - a.x, b.y - a.y, b.z - a.z).length();
}

// One frame as the race screen draws it, the effects `seconds` on, with the blur at `speed`,
// presented and finished; each stage marked on the stage clock. Returns the milliseconds
// spent presenting.
double drawFrame(App& app, float speed, float seconds = 1.0f / 60.0f)
{
    placeCarCamera(app.views.carCamera, app.race.sim->physics().chassis->pose(),
                   carCameraView(app.views, app.settings.camera));
    advanceEffects(app.effects, app.settings.display, bubblesShown(app), seconds);
    // Camera placement and effect updates happen before the clock starts, so they fall into no
    // stage.
    startFrameStages();
    drawScene(app, shownCamera(app.views), markStage);
    // With motion blur off, `apply` gets no alpha.
    app.resources.motionBlur.apply(app.settings.display.motionBlur ? motionBlurAlpha(speed, app.debug.wireframe)
                                                                   : std::nullopt);
    // The mark right after `apply` charges the blur alone to its own stage.
    markStage(FrameStage::Blur);
    drawOverlays(app, true);
    markStage(FrameStage::Overlays);
    // Presenting is timed outside the stage clock, and the finish counts the GPU work it triggers.
    const Clock::time_point start = Clock::now();
    platform::presentCanvas();
    glFinish();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

std::string checkpointRanges(std::vector<int> checkpoints)
{
    // Sorting and dropping repeats turns {5, 3, 4, 40, 3} into {3, 4, 5, 40} before the ranges are
    // built.
    std::sort(checkpoints.begin(), checkpoints.end());
    checkpoints.erase(std::unique(checkpoints.begin(), checkpoints.end()), checkpoints.end());
    std::string text;
    for (std::size_t i = 0; i < checkpoints.size();) {
        std::size_t last = i;
        while (last + 1 < checkpoints.size() && checkpoints[last + 1] == checkpoints[last] + 1) ++last;
        if (!text.empty()) text += ", ";
        text += std::to_string(checkpoints[i]);
        // A lone checkpoint is printed without a dash.
        if (last > i) text += "-" + std::to_string(checkpoints[last]);
        i = last + 1;
    }
    return text;
}

TimedemoFigures runTimedemo(App& app, const GhostRun& run, int every, const std::string& pictures)
{
    TimedemoFigures figures;
    const auto& samples = run.samples;
    // An empty run returns zeroed figures; every division below relies on at least one replayed
    // frame.
    if (samples.empty()) return figures;
    // `every` must be at least 1, since 0 would never advance i. The command-line parser rejects
    // it.
    const auto step = static_cast<std::size_t>(every);
    double nextPicture = 0.0;  // race seconds from the first sample
    std::vector<std::size_t> replayed;
    std::vector<double> ms;
    placeCar(app, samples.front());
    // This warm-up frame's marks are dropped by the reset that follows.
    drawFrame(app, 0.0f);  // textures and buffers warm before the first timed frame
    resetStageClock();
    for (std::size_t i = 0; i < samples.size(); i += step) {
        const Clock::time_point start = Clock::now();
        const double cpuStart = processSeconds();
        placeCar(app, samples[i]);
        // The speed always uses the previous sample, not the one `step` back. The effects advance
        // by the replayed span: with `every` 4 and 1/60 s samples, that is 4/60 s a frame.
        figures.presentMs += drawFrame(app, i > 0 ? speedBetween(samples[i - 1], samples[i]) : 0.0f,
                                       static_cast<float>(step * run.sampleSeconds));
        // Frame time covers placing the car, drawing and presenting.
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        figures.cpuMs += (processSeconds() - cpuStart) * 1e3;
        replayed.push_back(i);
        // `nextPicture` advances 0.5 s per picture and stops below 12 s, so at most 24 pictures
        // are written (0, 0.5, …, 11.5 s).
        if (!pictures.empty() && static_cast<double>(i) * run.sampleSeconds >= nextPicture && nextPicture < pictureSeconds) {
            writeFramePicture(pictures + "/frame-" + std::to_string(i) + ".ppm");
            nextPicture += 0.5;
        }
    }
    figures.frames = static_cast<int>(ms.size());
    figures.meanMs = std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size());
    figures.cpuMs /= static_cast<double>(ms.size());
    figures.presentMs /= static_cast<double>(ms.size());
    for (int s = 0; s < frameStageCount; ++s) {
        // The stage clock summed every replayed frame since the reset, so dividing gives the mean
        // frame's share.
        figures.stageMs[s] = stageClockMs(static_cast<FrameStage>(s)) / static_cast<double>(ms.size());
    }
    std::vector<std::size_t> slowest(ms.size());
    std::iota(slowest.begin(), slowest.end(), std::size_t{0});
    // The slowest 1 %, at least one: 250 frames give 2, and 50 frames give 1.
    const std::size_t slowCount = std::max<std::size_t>(1, ms.size() / 100);
    // Only the first `slowCount` indices are put in descending order of time, slowest first.
    std::partial_sort(slowest.begin(), slowest.begin() + static_cast<std::ptrdiff_t>(slowCount), slowest.end(),
                      [&ms](std::size_t a, std::size_t b) { return ms[a] > ms[b]; });
    figures.worstMs = ms[slowest.front()];
    // The last of the slow set is the fastest of them.
    figures.slowPercentMs = ms[slowest[slowCount - 1]];
    std::vector<int> where;
    for (std::size_t k = 0; k < slowCount; ++k) {
        // `replayed` maps a frame's index back to its sample, whose position picks the nearest
        // checkpoint.
        const physics::Vec3& p = samples[replayed[slowest[k]]].chassis.position;
        where.push_back(nearestCheckpoint(app.race.sim->course(), Vector4(p.x, p.y, p.z)));
    }
    figures.slowStretch = checkpointRanges(where);
    return figures;
}
