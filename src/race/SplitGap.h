// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <vector>

struct RaceState;

// How long a checkpoint's gap to the best run stays under the clock, in race time.
constexpr int splitShownMs = 3000;

// The gap under the clock now, in ms (negative when ahead of the best run): the latest
// checkpoint's for three seconds after it, the finish's from the finish on. None before the
// first checkpoint after the start line or without the best run's time for it.
std::optional<int> shownGapMs(const RaceState& race, const std::vector<int>& bestCheckpointMs);

// "-1.234" when ahead, "+0.456" when behind or level: seconds and milliseconds.
std::string gapText(int gapMs);
