// SPDX-License-Identifier: GPL-3.0-or-later
#include "race/SplitGap.h"
#include <cstdio>
#include <cstdlib>
#include "race/RaceState.h"

std::optional<int> shownGapMs(const RaceState& race, const std::vector<int>& bestCheckpointMs)
{
    const std::size_t passed = race.checkpointMs.size();
    // No gap before the first split, or when the best run has fewer splits than this one.
    if (passed == 0 || passed > bestCheckpointMs.size()) return std::nullopt;
    const int latest = race.checkpointMs[passed - 1];
    // For example, a split at 12000 ms is shown until the clock reaches 14999 ms; at 15000 ms it
    // disappears. After the finish it stays shown.
    if (!race.finished && race.timeMs - latest >= splitShownMs) return std::nullopt;
    // Negative when ahead: 12000 against a best of 12500 gives -500.
    return latest - bestCheckpointMs[passed - 1];
}

std::string gapText(int gapMs)
{
    const int size = std::abs(gapMs);
    char text[32];
    // The sign is written separately from the magnitude, so -1234 gives "-1.234" and 0 gives
    // "+0.000".
    std::snprintf(text, sizeof text, "%c%d.%03d", gapMs < 0 ? '-' : '+', size / 1000, size % 1000);
    return text;
}
