// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

// A stopwatch over the high-resolution counter. With restartOnRead it measures only every
// `samples`-th read and returns the average time per read since the previous measurement;
// without, every read returns the total time since construction.
class Timer {
public:
    Timer(int samples, bool restartOnRead);

    void reset();
    float readMs();

    std::int64_t frequency = 0;
    float secondsPerTick = 0.0f;
    std::int64_t start = 0;
    double lastMs = 0.0;
    int samples = 1;
    int reads = 0;
    bool restartOnRead = false;
};
