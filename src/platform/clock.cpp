// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/clock.h"
#include <SDL.h>
#include <chrono>
#include <thread>

namespace platform {

namespace {
// While set, this points at a counter value that the caller owns and steps. It is read on every
// call, so it must stay valid until useFakeCounter(nullptr, ...) restores SDL's counter.
const std::int64_t* fakeValue = nullptr;
std::int64_t fakeFrequency = 1;
} // namespace

std::int64_t counterNow()
{
    return fakeValue ? *fakeValue : static_cast<std::int64_t>(SDL_GetPerformanceCounter());
}

std::int64_t counterFrequency()
{
    return fakeValue ? fakeFrequency : static_cast<std::int64_t>(SDL_GetPerformanceFrequency());
}

void useFakeCounter(const std::int64_t* value, std::int64_t frequency)
{
    fakeValue = value;
    fakeFrequency = frequency;
}

void sleepSeconds(double seconds)
{
    // Zero or negative requests return at once instead of reaching sleep_for.
    if (seconds > 0.0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
}

} // namespace platform
