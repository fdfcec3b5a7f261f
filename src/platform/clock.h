// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

// The high-resolution counter all game time is measured with.
namespace platform {

std::int64_t counterNow();
std::int64_t counterFrequency();

// Tests replace the counter with a value they step themselves; nullptr restores the real one.
void useFakeCounter(const std::int64_t* value, std::int64_t frequency);

// Sleeps (never spins) for the given number of seconds.
void sleepSeconds(double seconds);

} // namespace platform
