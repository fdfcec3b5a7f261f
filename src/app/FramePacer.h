// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

// Keeps drawn frames to at most `rate` a second by sleeping until the next frame boundary.
// A frame that comes late is not made up for: the next boundary counts from it.
class FramePacer {
public:
    explicit FramePacer(double rate);
    // Sleeps as needed; called once after each presented frame.
    void wait();
    // The seconds wait() would sleep now (tests).
    double secondsToWait() const;

private:
    double ticksPerFrame;
    std::int64_t nextBoundary = 0;
};
