// SPDX-License-Identifier: GPL-3.0-or-later
#include "RaceWatch.h"
#include <cmath>
#include <cstdio>

namespace {

// One decimal for each coordinate; snprintf truncates anything beyond the 64 bytes.
std::string place(const physics::Vec3& at)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.1f, %.1f, %.1f", at.x, at.y, at.z);
    return text;
}

// False if any coordinate is NaN or infinite.
bool finite(const physics::Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

// begun_ is the simulation time at construction, so the limit counts game seconds from here, not
// from the start line.
RaceWatch::RaceWatch(const Simulation& sim, const Driver& driver, double secondsLimit)
    : sim_(sim), driver_(driver), secondsLimit_(secondsLimit), begun_(sim.time()), start_(Clock::now())
{
}

std::string RaceWatch::check()
{
    const double gameSeconds = sim_.time() - begun_;
    // The report comes first, so a checkpoint or reset in the last step is still printed before a
    // failure ends the race.
    report(gameSeconds);
    if (std::string why = carNotANumber(gameSeconds); !why.empty()) return why;
    if (gameSeconds >= secondsLimit_) {
        return "no finish within " + std::to_string(static_cast<int>(secondsLimit_)) + " s of game time, " +
               whereStuck();
    }
    // started_ is taken at the first check that finds the race started, so the wall time can begin
    // up to one frame or step late.
    if (!timing_ && sim_.race().started) {
        started_ = Clock::now();
        timing_ = true;
    }
    return {};
}

double RaceWatch::wallSecondsRaced() const
{
    // Without a start line crossed, 0.
    return timing_ ? std::chrono::duration<double>(Clock::now() - started_).count() : 0.0;
}

void RaceWatch::report(double gameSeconds)
{
    const int passed = sim_.course().lastPassed;
    // reportedCheckpoint_ starts at -1, so the first check prints the checkpoint the car starts
    // after.
    if (passed != reportedCheckpoint_) {
        reportedCheckpoint_ = passed;
        std::fprintf(stderr, "checkpoint %d of %d: %.1f s of game time, %.1f s of wall time\n", passed,
                     sim_.course().count - 1, gameSeconds, std::chrono::duration<double>(Clock::now() - start_).count());
    }
    // reportedResets_ starts at 0, so nothing is printed until the driver's first reset.
    if (driver_.resets() != reportedResets_) {
        reportedResets_ = driver_.resets();
        // The place is read after the reset, so it is where the car was put back.
        std::fprintf(stderr, "reset %d at %.1f s of game time (%s), the car put back at %s\n", reportedResets_,
                     gameSeconds, driver_.resetReason(), place(sim_.physics().chassis->pose().position).c_str());
    }
}

// A car whose place is no longer a number passes every box test; that race proves nothing.
std::string RaceWatch::carNotANumber(double gameSeconds)
{
    const physics::Vec3 at = sim_.physics().chassis->pose().position;
    const physics::Vec3 v = sim_.physics().chassis->linearVelocity();
    // Only a finite place and velocity are kept, so the message shows the car as last seen as a
    // number.
    if (finite(at) && finite(v)) {
        lastPlace_ = at;
        lastVelocity_ = v;
        return {};
    }
    char text[160];
    std::snprintf(text, sizeof text, "the car's position stopped being a number at %.2f s of game time", gameSeconds);
    return std::string(text) + ", after checkpoint " + std::to_string(sim_.course().lastPassed) + "; last seen at " +
           place(lastPlace_) + " moving at " + place(lastVelocity_) + " units/s";
}

std::string RaceWatch::whereStuck() const
{
    const physics::Vec3 at = sim_.physics().chassis->pose().position;
    // Coordinates are cut toward zero: -3.7 prints as -3.
    return "after checkpoint " + std::to_string(sim_.course().lastPassed) + " of " +
           std::to_string(sim_.course().count - 1) + ", the car at " + std::to_string(static_cast<int>(at.x)) + ", " +
           std::to_string(static_cast<int>(at.y)) + ", " + std::to_string(static_cast<int>(at.z));
}
