// SPDX-License-Identifier: GPL-3.0-or-later
#include "race/RaceClock.h"
#include <cstdio>
#include "race/HighscoreTable.h"

namespace {

// The most rows resultRows builds, even when the table holds more.
constexpr int listedTimes = 5;

} // namespace

std::string clockText(int ms)
{
    char text[32];
    // For example, 125432 ms gives 2 minutes, 5432 ms into the minute, so 5 seconds and 432 ms:
    // "02:05:432".
    std::snprintf(text, sizeof text, "%02d:%02d:%03d", ms / 60000, ms % 60000 / 1000, ms % 60000 % 1000);
    return text;
}

std::vector<ResultRow> resultRows(const HighscoreTable& highscores, int raceTimeMs)
{
    std::vector<ResultRow> rows;
    // Rows follow table order, which is fastest first once insert has sorted it.
    for (int i = 0; i < highscores.count() && i < listedTimes; ++i) {
        const int t = highscores.times[i];
        // Rows step down 0.05 per place, starting 0.1 below the clock's 0.15: 0.05, 0.0, -0.05 and
        // so on.
        const double y = 0.15 - (i + 2) / 20.0;
        // Every row whose time equals this run's is marked current, so equal times are all drawn
        // green.
        rows.push_back({std::to_string(i + 1) + ": " + clockText(t), t == raceTimeMs, static_cast<float>(y)});
    }
    return rows;
}
