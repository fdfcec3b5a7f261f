// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Timer.h"
#include "platform/clock.h"

Timer::Timer(int samples, bool restartOnRead) : samples(samples), restartOnRead(restartOnRead)
{
    // reset zeroes the frequency and start, so they must be set after it.
    reset();
    frequency = platform::counterFrequency();
    start = platform::counterNow();
    secondsPerTick = 1.0f / static_cast<float>(frequency);
}

void Timer::reset()
{
    frequency = 0;
    secondsPerTick = 0.0f;
    start = 0;
    lastMs = 0.0;
    reads = samples; // the first read after a reset always measures
}

float Timer::readMs()
{
    if (restartOnRead) {
        ++reads;
        // With samples 10, reads 1 to 9 after a measurement return the cached value and the 10th
        // measures, averaging the elapsed time over those 10 reads.
        if (reads < samples) {
            return static_cast<float>(lastMs);
        }
    }
    const std::int64_t now = platform::counterNow();
    // Without restartOnRead, start never moves, so every read is the time since construction
    // divided by samples.
    lastMs = static_cast<double>(now - start) * secondsPerTick * 1000.0 / samples;
    if (restartOnRead) {
        start = now;
    }
    reads = 0;
    return static_cast<float>(lastMs);
}
