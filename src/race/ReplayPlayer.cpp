// SPDX-License-Identifier: GPL-3.0-or-later
#include "race/ReplayPlayer.h"
#include <algorithm>
#include <cmath>

namespace {

// The shown time's rate while `fast` is set.
constexpr double fastFactor = 4.0;

double finishSeconds(const GhostRun& run) { return run.timeMs / 1000.0; }

} // namespace

void startReplay(ReplayPlayer& replay, GhostRun run)
{
    replay.run = std::move(run);
    replay.seconds = 0.0;
    replay.paused = false;
    replay.fast = false;
}

void advanceReplay(ReplayPlayer& replay, double seconds)
{
    if (replay.paused) return;
    // The shown time is capped at the run's recorded finish, so playback holds there; for example,
    // a 0.016 s frame while fast moves it on by 0.064 s.
    replay.seconds = std::min(replay.seconds + seconds * (replay.fast ? fastFactor : 1.0), finishSeconds(replay.run));
}

void backToCheckpoint(ReplayPlayer& replay)
{
    // The one-second margin lets repeated presses step back: at 30.4 s with checkpoints at 12.0 s
    // and 30.0 s, the target is 12.0 s, not 30.0 s.
    const double before = replay.seconds - 1.0;
    double target = 0.0;
    // The last checkpoint in list order at or before the margin wins; if none qualifies, the
    // target stays at 0, the start line.
    for (const int ms : replay.run.checkpointMs) {
        if (ms / 1000.0 <= before) target = ms / 1000.0;
    }
    replay.seconds = target;
}

RaceState replayRace(const ReplayPlayer& replay)
{
    RaceState race;
    race.started = true;
    // Seconds are rounded to whole milliseconds and kept between 0 and the recorded finish time.
    race.timeMs = std::clamp(static_cast<int>(std::lround(replay.seconds * 1000.0)), 0, replay.run.timeMs);
    race.finished = race.timeMs >= replay.run.timeMs;
    for (const int ms : replay.run.checkpointMs) {
        // Only splits already reached at the shown time appear, so the split gap matches what it
        // was live.
        if (ms <= race.timeMs) race.checkpointMs.push_back(ms);
    }
    return race;
}

GhostSample replayCar(const ReplayPlayer& replay) { return ghostSampleAt(replay.run, replay.seconds); }
