// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Depends on platform/audio, platform/places and sound/WaveFile.
#include <string>
#include <vector>

namespace platform {
struct AudioOutput;
}

// The sound in the file `path` (a game name, mapped for an installed game) made ready to play;
// 0 when the file cannot be read, with one line naming it added to `notices`.
unsigned loadSound(platform::AudioOutput& output, const std::string& path, std::vector<std::string>& notices);

// A voice playing `sound` round and round at gain 0, to be turned up; a silent voice for sound 0.
unsigned startLoop(platform::AudioOutput& output, unsigned sound);
