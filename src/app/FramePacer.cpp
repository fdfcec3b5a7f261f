// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FramePacer.h"
#include "platform/clock.h"

// Paces frames by a counter boundary: wait sleeps until the stored boundary, then sets the next
// one a frame later, or a frame from now when the boundary was missed by more than a frame; zero
// means no boundary yet.
FramePacer::FramePacer(double rate)
    : ticksPerFrame(static_cast<double>(platform::counterFrequency()) / rate)
{
}

double FramePacer::secondsToWait() const
{
    const std::int64_t now = platform::counterNow();
    if (nextBoundary == 0 || now >= nextBoundary) {
        return 0.0;
    }
    return static_cast<double>(nextBoundary - now) / static_cast<double>(platform::counterFrequency());
}

void FramePacer::wait()
{
    platform::sleepSeconds(secondsToWait());
    const std::int64_t now = platform::counterNow();
    const std::int64_t step = static_cast<std::int64_t>(ticksPerFrame);
    nextBoundary = (nextBoundary == 0 || now >= nextBoundary + step) ? now + step : nextBoundary + step;
}
