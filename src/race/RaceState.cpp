// SPDX-License-Identifier: GPL-3.0-or-later
#include "race/RaceState.h"
#include <cmath>
#include "race/CheckpointList.h"

namespace {

// Whole milliseconds from `from` to `to`; the tiny allowance keeps exact values such as
// 1.5 s, computed in binary, from falling a millisecond short.
int millisecondsBetween(double from, double to) { return static_cast<int>(std::floor((to - from) * 1000.0 + 1e-6)); }

}  // namespace

bool RaceState::advance(CheckpointList& checkpoints, const Vector4& from, const Vector4& to, double stepStart,
                        double stepSeconds)
{
    const int passed = checkpoints.test(to);
    const double stepEnd = stepStart + stepSeconds;
    if (passed >= 1 && !finished) {
        const double crossing = stepStart + stepSeconds * checkpoints.boxes[passed].entryFraction(from, to);
        if (passed == 1) {
            started = true;
            startSeconds = crossing;
        }
        const int crossingMs = millisecondsBetween(startSeconds, crossing);
        if (passed > 1) checkpointMs.push_back(crossingMs);
        if (passed == checkpoints.count - 1) {
            finished = true;
            timeMs = crossingMs;
            return true;
        }
    }
    if (started && !finished) timeMs = millisecondsBetween(startSeconds, stepEnd);
    return false;
}
