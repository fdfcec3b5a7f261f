// SPDX-License-Identifier: GPL-3.0-or-later
#include "Race.h"
#include <GL/glu.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include "Driver.h"
#include "KeyBoard.h"
#include "app/FrameLoop.h"
#include "app/App.h"
#include "physics/PhysicsWorld.h"
#include "platform/events.h"
#include "platform/keys.h"
#include "race/RaceClock.h"

namespace {

using Clock = std::chrono::steady_clock;

// Handles every waiting message, then draws one frame. False once the game quit.
bool drawOneFrame(App& app)
{
    for (;;) {
        const PassResult result = framePass(app);
        if (result == PassResult::Quit) return false;
        if (result == PassResult::Frame) return true;
    }
}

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
bool timedFrame(App& app, FrameStats& stats)
{
    const Clock::time_point start = Clock::now();
    if (!drawOneFrame(app)) return false;
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    stats.add(ms, app.debug.glError != reinterpret_cast<const char*>(gluErrorString(GL_NO_ERROR)));
    return true;
}

const Simulation& sim(const App& app) { return *app.race.sim; }

physics::Vec3 carPlace(const App& app) { return sim(app).physics().chassis->pose().position; }

std::string whereStuck(const App& app)
{
    const physics::Vec3 at = carPlace(app);
    return "after checkpoint " + std::to_string(sim(app).course().lastPassed) + " of " +
           std::to_string(sim(app).course().count - 1) + ", the car at " + std::to_string(static_cast<int>(at.x)) +
           ", " + std::to_string(static_cast<int>(at.y)) + ", " + std::to_string(static_cast<int>(at.z));
}

// The finished race for a second of frames: the clock must not move.
std::string checkClockStopped(App& app, FrameStats& stats)
{
    const int frozen = sim(app).race().timeMs;
    for (int i = 0; i < 60; ++i) {
        if (!timedFrame(app, stats)) return "the game quit after the finish";
    }
    if (sim(app).race().timeMs != frozen) return "the race clock kept running after the finish";
    return {};
}

std::string place(const physics::Vec3& at)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.1f, %.1f, %.1f", at.x, at.y, at.z);
    return text;
}

// A line on the terminal at each checkpoint and each reset, so that a long run shows how it goes.
void reportProgress(const App& app, double gameSeconds, Clock::time_point start, int resets, const char* why)
{
    static int reportedCheckpoint = -1, reportedResets = 0;
    const int passed = sim(app).course().lastPassed;
    if (passed != reportedCheckpoint) {
        reportedCheckpoint = passed;
        std::fprintf(stderr, "checkpoint %d of %d: %.1f s of game time, %.1f s of wall time\n", passed,
                     sim(app).course().count - 1, gameSeconds,
                     std::chrono::duration<double>(Clock::now() - start).count());
    }
    if (resets != reportedResets) {
        reportedResets = resets;
        std::fprintf(stderr, "reset %d at %.1f s of game time (%s), the car put back at %s\n", resets, gameSeconds,
                     why, place(carPlace(app)).c_str());
    }
}

bool finite(const physics::Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A car whose place is no longer a number passes every box test; that race proves nothing.
std::string checkCarIsANumber(const App& app, double gameSeconds, physics::Vec3& lastPlace, physics::Vec3& lastVelocity)
{
    const physics::Vec3 at = carPlace(app);
    const physics::Vec3 v = sim(app).physics().chassis->linearVelocity();
    if (finite(at) && finite(v)) {
        lastPlace = at;
        lastVelocity = v;
        return {};
    }
    char text[160];
    std::snprintf(text, sizeof text, "the car's position stopped being a number at %.2f s of game time", gameSeconds);
    return std::string(text) + ", after checkpoint " + std::to_string(sim(app).course().lastPassed) +
           "; last seen at " + place(lastPlace) + " moving at " + place(lastVelocity) + " units/s";
}

}  // namespace

RaceOutcome driveRace(App& app, double secondsLimit)
{
    RaceOutcome outcome;
    Driver driver(sim(app).course());
    KeyBoard keys;
    FrameStats stats;
    const Clock::time_point start = Clock::now();
    const double begun = sim(app).time();
    Clock::time_point started;
    bool timing = false;
    physics::Vec3 lastPlace, lastVelocity;
    while (!sim(app).race().finished) {
        const double gameSeconds = sim(app).time() - begun;
        reportProgress(app, gameSeconds, start, driver.resets(), driver.resetReason());
        outcome.why = checkCarIsANumber(app, gameSeconds, lastPlace, lastVelocity);
        if (!outcome.why.empty()) break;
        if (gameSeconds >= secondsLimit) {
            outcome.why = "no finish within " + std::to_string(static_cast<int>(secondsLimit)) + " s of game time, " +
                          whereStuck(app);
            break;
        }
        if (!timing && sim(app).race().started) {
            started = Clock::now();
            timing = true;
        }
        keys.hold(driver.keys(sim(app)));
        if (!timedFrame(app, stats)) {
            outcome.why = "the game quit during the race";
            break;
        }
    }
    outcome.wallSeconds = timing ? std::chrono::duration<double>(Clock::now() - started).count() : 0.0;
    keys.releaseAll();
    if (outcome.why.empty()) outcome.why = checkClockStopped(app, stats);
    outcome.timeMs = sim(app).race().timeMs;
    outcome.displayed = clockText(outcome.timeMs);
    outcome.resets = driver.resets();
    stats.fill(outcome);
    return outcome;
}

void restartRace(App& app)
{
    platform::injectKey(platform::Key::Return, true);
    platform::injectKey(platform::Key::Return, false);
    // The car stands on the start before the next race's driver first looks at it.
    drawOneFrame(app);
}
