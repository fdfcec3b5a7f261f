// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrameStages.h"
#include <GL/gl.h>
#include <algorithm>
#include <chrono>
#include <iterator>
#include <limits>
#include "app/Camera.h"
#include "app/App.h"
#include "StageClock.h"
#include "physics/ResetCar.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Milliseconds per frame of the blur's own work (the previous frame laid over the scene and
// the result kept), timed from the finished scene: a difference of two whole frames' times
// would carry both frames' noise.
double blurMsPerFrame(App& app, int frames)
{
    double ms = 0.0;
    for (int i = 0; i < frames; ++i) {
        drawScene(app, shownCamera(app.views));
        glFinish();
        const Clock::time_point sceneDone = Clock::now();
        app.resources.motionBlur.apply(0.5f);
        glFinish();
        ms += msSince(sceneDone);
    }
    return ms / frames;
}

// Milliseconds per frame of `draw`, finished.
template <class Draw>
double msPerFrame(int frames, Draw draw)
{
    draw();
    glFinish();
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < frames; ++i) draw();
    glFinish();
    return msSince(start) / frames;
}

}  // namespace

int nearestCheckpoint(const CheckpointList& course, const Vector4& point)
{
    int nearest = 0;
    for (int i = 1; i < course.count; ++i) {
        if ((course.positions[i] - point).length() < (course.positions[nearest] - point).length()) nearest = i;
    }
    return nearest;
}

const char* const frameStageNames[frameStageCount] = {"world", "sky", "flags+water", "flare", "car", "blur", "overlays"};

std::vector<CourseView> courseViews(const App& app)
{
    const CheckpointList& course = app.race.sim->course();
    // Each view looks from the checkpoint before the place it shows.
    const auto before = [](int checkpoint) { return checkpoint > 0 ? checkpoint - 1 : 0; };
    return {
        {"start", 0},
        {"hairpin", before(course.sharpestTurn())},
        {"to-lake", before(nearestCheckpoint(course, Vector4(3220.0f, -875.0f, 820.0f)))},
        {"finish", before(course.count - 1)},
    };
}

void showView(App& app, const CourseView& view)
{
    Simulation& sim = *app.race.sim;
    const CheckpointList& course = sim.course();
    resetCar(sim.drive(), sim.physics(), course.positionAt(view.checkpoint), course.orientationAt(view.checkpoint));
    app.views.freeCameraOn = false;
    placeCarCamera(app.views.carCamera, sim.physics().chassis->pose(), app.settings.camera);
}

FrameCost measureFrame(App& app, int frames)
{
    app.settings.display.renderPath = 2;
    app.settings.display.culling = true;
    app.settings.display.displayLists = false;
    drawRaceView(app);  // the textures and lists warm for the first measured frame
    // The least of a few batches: a loaded moment slows a batch, never speeds one up.
    constexpr int batches = 3;
    const int perBatch = std::max(1, frames / batches);
    constexpr double unmeasured = std::numeric_limits<double>::infinity();
    FrameCost cost{};
    std::fill(std::begin(cost.stageMs), std::end(cost.stageMs), unmeasured);
    cost.frameMs = unmeasured;
    cost.blurMs = unmeasured;
    for (int batch = 0; batch < batches; ++batch) {
        resetStageClock();
        for (int i = 0; i < perBatch; ++i) {
            startFrameStages();
            drawRaceView(app, markStage);
        }
        for (int s = 0; s < frameStageCount; ++s) {
            cost.stageMs[s] = std::min(cost.stageMs[s], stageClockMs(static_cast<FrameStage>(s)) / perBatch);
        }
        cost.frameMs = std::min(cost.frameMs, msPerFrame(perBatch, [&app] { drawRaceView(app); }));
        cost.blurMs = std::min(cost.blurMs, blurMsPerFrame(app, perBatch));
    }
    return cost;
}
