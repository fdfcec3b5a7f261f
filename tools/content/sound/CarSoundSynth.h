// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

// The car's sounds, synthesized: mono samples from -1 to 1 at `carSoundRate`. Every loop holds
// whole periods of all it contains, so it plays round and round without a seam.

inline constexpr int carSoundRate = 22050;

// One second of a four-cylinder engine at `rpm` (a multiple of 60): the crank's harmonics, the
// firing orders strongest, with intake and exhaust noise pulsing at the firing rate; harder and
// brighter on throttle, softer with more of the off-beat on the overrun.
std::vector<float> engineRecording(int rpm, bool onThrottle);

std::vector<float> tyreSqueal();   // one second, looping
std::vector<float> gravelNoise();  // one second, looping
std::vector<float> windNoise();    // two seconds, looping
std::vector<float> wallScrape();   // one second, looping
std::vector<float> impactThump();  // once, about half a second
