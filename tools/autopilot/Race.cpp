// SPDX-License-Identifier: GPL-3.0-or-later
#include "Race.h"
#include <GL/glu.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include "Driver.h"
#include "RaceWatch.h"
#include "app/FrameLoop.h"
#include "app/App.h"
#include "platform/clock.h"
#include "sim/StepClock.h"
#include "platform/events.h"
#include "platform/keys.h"
#include "race/RaceClock.h"

namespace {

using Clock = std::chrono::steady_clock;

// Handles every waiting message, then draws one frame. False once the game quit.
bool drawOneFrame(App& app, FrameTime& time)
{
    // The unpaced counter moves before any message is handled, so this frame's steps see the new
    // time.
    time.beforeFrame();
    // Passes that neither draw nor quit are messages; the loop keeps going until one pass draws a
    // frame.
    for (;;) {
        const PassResult result = framePass(app);
        if (result == PassResult::Quit) return false;
        if (result == PassResult::Frame) return true;
    }
}

// Gathers the drawn frames of one race, including the frames after the finish that
// checkClockStopped draws.
class FrameStats {
public:
    void add(double ms, bool glError)
    {
        sum_ += ms;
        worst_ = std::max(worst_, ms);
        errors_ += glError ? 1 : 0;
        ++frames_;
    }

    void fill(RaceOutcome& outcome) const
    {
        outcome.frames = frames_;
        // With no frame drawn the mean is 0 rather than a division by zero.
        outcome.meanFrameMs = frames_ > 0 ? sum_ / frames_ : 0.0;
        outcome.worstFrameMs = worst_;
        outcome.glErrors = errors_;
    }

private:
    double sum_ = 0.0, worst_ = 0.0;
    int errors_ = 0;
    long frames_ = 0;
};

// One timed frame; false once the game quit.
bool timedFrame(App& app, FrameTime& time, FrameStats& stats)
{
    const Clock::time_point start = Clock::now();
    if (!drawOneFrame(app, time)) return false;
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    // A frame counts as an error when app.debug.glError is not the very pointer gluErrorString
    // returns for GL_NO_ERROR; the pointers are compared, not their text.
    stats.add(ms, app.debug.glError != reinterpret_cast<const char*>(gluErrorString(GL_NO_ERROR)));
    return true;
}

const Simulation& sim(const App& app) { return *app.race.sim; }

// The finished race for a second of frames: the clock must not move.
std::string checkClockStopped(App& app, FrameTime& time, FrameStats& stats)
{
    // The time before these 60 frames must equal the time after them.
    const int frozen = sim(app).race().timeMs;
    for (int i = 0; i < 60; ++i) {
        if (!timedFrame(app, time, stats)) return "the game quit after the finish";
    }
    if (sim(app).race().timeMs != frozen) return "the race clock kept running after the finish";
    return {};
}

void finishOutcome(RaceOutcome& outcome, const Simulation& raced, const Driver& driver)
{
    // This is also filled when the race gave up, giving the clock at that moment.
    outcome.timeMs = raced.race().timeMs;
    outcome.displayed = clockText(outcome.timeMs);
    outcome.resets = driver.resets();
}

}  // namespace

FrameTime::FrameTime(bool unpaced) : unpaced_(unpaced)
{
    // The platform counter reads steps_ at stepsPerSecond; the destructor detaches it, and copying
    // is deleted so only one owner detaches.
    if (unpaced_) platform::useFakeCounter(&steps_, StepClock::stepsPerSecond);
}

FrameTime::~FrameTime()
{
    if (unpaced_) platform::useFakeCounter(nullptr, 0);
}

void FrameTime::beforeFrame()
{
    // Each frame moves the counter by maxSteps, so each frame finds as much time passed as the
    // most steps a frame runs.
    if (unpaced_) steps_ += StepClock::maxSteps;
}

RaceOutcome driveRace(App& app, double secondsLimit, FrameTime& time)
{
    RaceOutcome outcome;
    Driver driver(sim(app).course());
    // The frame loop's steps ask this driver for their keys; it is cleared before the frames after
    // the finish and before the local driver goes out of scope.
    app.race.driver = &driver;
    RaceWatch watch(sim(app), driver, secondsLimit);
    FrameStats stats;
    // The watch is checked before every frame, so a non-number car or the time limit ends the race
    // before another frame is drawn.
    while (!sim(app).race().finished) {
        outcome.why = watch.check();
        if (!outcome.why.empty()) break;
        if (!timedFrame(app, time, stats)) {
            outcome.why = "the game quit during the race";
            break;
        }
    }
    // Read before checkClockStopped, so the wall time leaves out the frames drawn after the
    // finish.
    outcome.wallSeconds = watch.wallSecondsRaced();
    app.race.driver = nullptr;
    // The frozen clock is checked only when the race reached the finish.
    if (outcome.why.empty()) outcome.why = checkClockStopped(app, time, stats);
    finishOutcome(outcome, sim(app), driver);
    stats.fill(outcome);
    return outcome;
}

RaceOutcome raceUnseen(Simulation& sim, double secondsLimit)
{
    RaceOutcome outcome;
    Driver driver(sim.course());
    RaceWatch watch(sim, driver, secondsLimit);
    StepInput input;
    while (!sim.race().finished) {
        outcome.why = watch.check();
        if (!outcome.why.empty()) break;
        // One step each call, with the same driver deciding its keys.
        sim.runFrame(1, input, &driver);
    }
    outcome.wallSeconds = watch.wallSecondsRaced();
    finishOutcome(outcome, sim, driver);
    return outcome;
}

void restartRace(App& app)
{
    // A press and a release, as a player's tap on Return.
    platform::injectKey(platform::Key::Return, true);
    platform::injectKey(platform::Key::Return, false);
    // The keys are handled, the car stands on the start, and no step runs until the next
    // race's driver chooses its keys: every race of the run is the first one again.
    while (dispatchNextMessage(app) == PassResult::Message) {
    }
}
