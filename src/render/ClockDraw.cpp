// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/ClockDraw.h"
#include <GL/gl.h>
#include "race/HighscoreTable.h"
#include "race/RaceClock.h"
#include "race/RaceState.h"
#include "race/SplitGap.h"
#include "render/Font.h"

namespace {

// The time to beat under the clock, its digits under the clock's and the gap, when there is
// one, after them: a lighter grey than the clock.
constexpr const char* bestLabel = "Best ";
constexpr float bestGrey = 0.8f;

// The gap's colour: green ahead of the best run, red behind or level.
void setGapColour(int gapMs)
{
    if (gapMs < 0) {
        glColor3f(0.3f, 1.0f, 0.3f);
    } else {
        glColor3f(1.0f, 0.3f, 0.3f);
    }
}

}  // namespace

void drawClock(Font& font, const RaceState& race, const HighscoreTable& highscores, std::optional<int> gapMs,
               bool withResults)
{
    if (!race.started) return;
    glDisable(GL_LIGHTING);
    glBindTexture(GL_TEXTURE_2D, 0);
    glLoadIdentity();
    glTranslatef(0.0f, 0.0f, -1.0f);
    glColor3f(1.0f, 1.0f, 1.0f);
    glRasterPos2f(-0.05f, 0.15f);
    font.print("%s", clockText(race.timeMs).c_str());
    const bool bestShown = highscores.count() > 0 && !race.finished;
    if (bestShown) {
        glColor3f(bestGrey, bestGrey, bestGrey);
        glRasterPos2f(-0.05f, 0.11f);
        glBitmap(0, 0, 0.0f, 0.0f, -static_cast<float>(font.width(bestLabel)), 0.0f, nullptr);
        font.print("%s%s", bestLabel, clockText(highscores.best()).c_str());
    }
    if (gapMs) {
        setGapColour(*gapMs);
        glRasterPos2f(bestShown ? 0.115f : -0.03f, 0.11f);
        font.print("%s", gapText(*gapMs).c_str());
    }
    glColor3f(1.0f, 1.0f, 1.0f);
    if (!race.finished || !withResults) return;
    for (const ResultRow& row : resultRows(highscores, race.timeMs)) {
        if (row.current) {
            glColor3f(0.3f, 1.0f, 0.3f);
        } else {
            glColor3f(1.0f, 0.3f, 0.3f);
        }
        glRasterPos2f(-0.15f, row.y);
        font.print("%s", row.text.c_str());
        glColor3f(1.0f, 1.0f, 1.0f);
    }
}
