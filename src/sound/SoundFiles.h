// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound files the content tool makes and the game plays. Depends on nothing.
#include <array>
#include <string>

namespace soundFiles {

// Engine speeds (rpm) at which the engine was recorded, on and off throttle. Each is 60 times
// a whole number, so a one-second loop holds whole crank turns and loops without a seam.
// Neighbours are at most 5:3 apart, so a recording is never pitched far from its speed.
inline constexpr std::array<int, 7> engineSpeeds{900, 1500, 2400, 3300, 4500, 6000, 7500};

inline std::string engine(int rpm, bool onThrottle)
{
    return std::string("../bin/sounds/car/engine_") + (onThrottle ? "on_" : "off_") + std::to_string(rpm) + ".wav";
}

// Loops and one-shot effects of the car.
inline const std::string tyres = "../bin/sounds/car/tyres.wav";
inline const std::string gravel = "../bin/sounds/car/gravel.wav";
inline const std::string wind = "../bin/sounds/car/wind.wav";
inline const std::string scrape = "../bin/sounds/car/scrape.wav";
inline const std::string impact = "../bin/sounds/car/impact.wav";

// The co-driver's words, one file each.
inline constexpr std::array<const char*, 10> words{"left", "right", "one",  "two",     "three",
                                                   "four", "five",  "six",  "hairpin", "into"};

inline std::string word(const std::string& name) { return "../bin/sounds/voice/" + name + ".wav"; }

} // namespace soundFiles
