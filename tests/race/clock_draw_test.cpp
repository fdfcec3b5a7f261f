// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <optional>
#include "race/HighscoreTable.h"
#include "race/RaceState.h"
#include "render/ClockDraw.h"
#include "render/Font.h"
#include "GlFrame.h"

namespace {

struct Colours {
    int white = 0;
    int green = 0;
    int red = 0;
    int grey = 0;  // the time to beat
    int other = 0;
};

// Sorts the lit pixels of the frame drawn so far by the clock's colours.
Colours drawnColours()
{
    const std::vector<std::uint8_t> frame = readBackBuffer();
    Colours c;
    c.white = pixelsOf(frame, 1, 1, 1);
    c.green = pixelsOf(frame, 0.3f, 1, 0.3f);
    c.red = pixelsOf(frame, 1, 0.3f, 0.3f);
    c.grey = pixelsOf(frame, 0.8f, 0.8f, 0.8f);
    c.other = litPixels(frame) - c.white - c.green - c.red - c.grey;
    return c;
}

Colours drawnColours(Font& font, const RaceState& race, const HighscoreTable& table,
                     std::optional<int> gapMs = std::nullopt)
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawClock(font, race, table, gapMs);
    return drawnColours();
}

TEST(ClockDrawing, NothingBeforeTheStartWhiteAndTheBestTimeWhileRunningColouredRowsAfterTheFinish)
{
    useGl();
    Font font(-24, 700, 4);
    HighscoreTable table;
    table.times = {100, 200, 300};
    RaceState race;
    race.timeMs = 200;

    const Colours before = drawnColours(font, race, table);
    EXPECT_EQ(before.white + before.green + before.red + before.other, 0);

    race.started = true;
    const Colours running = drawnColours(font, race, table);
    EXPECT_GT(running.white, 50);
    EXPECT_GT(running.grey, 50);  // the best time under the clock
    EXPECT_EQ(running.green + running.red + running.other, 0);
    EXPECT_EQ(drawnColours(font, race, HighscoreTable{}).grey, 0);  // none before a first finish

    race.finished = true;
    const Colours finished = drawnColours(font, race, table);
    EXPECT_EQ(finished.white, running.white); // the clock, unchanged
    EXPECT_EQ(finished.grey, 0);              // the results list instead
    EXPECT_GT(finished.green, 50);            // this run's row
    EXPECT_GT(finished.red, 2 * finished.green - finished.green / 2); // the two other rows
    EXPECT_EQ(finished.other, 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    font.release();
}

RaceState runningAt(int timeMs)
{
    RaceState race;
    race.started = true;
    race.timeMs = timeMs;
    return race;
}

// The pixels left in the text's own grey after printing a clock in it over `background`.
int textPixels(Font& font, float text, float background)
{
    glClearColor(background, background, background, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColor3f(text, text, text);
    glRasterPos2f(0.0f, 0.0f);
    font.print("00:00:000");
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    return pixelsOf(readBackBuffer(), text, text, text);
}

// Over a white sky the white clock shows by its black outline, one pixel round every letter;
// the help page's black text gets none.
TEST(ClockDrawing, TheClockIsOutlinedInBlackOverABrightSky)
{
    useGl();
    Font font(-24, 700, 4);
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_COLOR_MATERIAL);
    drawClock(font, runningAt(83456), HighscoreTable{}, -1234);
    const std::vector<std::uint8_t> outlined = readBackBuffer();
    EXPECT_GT(pixelsOf(outlined, 0, 0, 0), 300);
    EXPECT_GT(pixelsOf(outlined, 0.3f, 1, 0.3f), 30);
    // The black outline leaves no black material behind for the next frame's world.
    drawClock(font, runningAt(83456), HighscoreTable{}, std::nullopt);
    GLfloat diffuse[4];
    glGetMaterialfv(GL_FRONT, GL_DIFFUSE, diffuse);
    EXPECT_EQ(diffuse[0] + diffuse[1] + diffuse[2], 3.0f);
    glDisable(GL_COLOR_MATERIAL);
    // Black on white leaves the letters alone, as many pixels as white on black.
    EXPECT_EQ(textPixels(font, 0.0f, 1.0f), textPixels(font, 1.0f, 0.0f));
    font.release();
}

TEST(ClockDrawing, TheGapToTheBestRunIsGreenWhenAheadAndRedWhenBehindOrLevelBesideTheBestTime)
{
    useGl();
    Font font(-24, 700, 4);
    const RaceState race = runningAt(5000);
    HighscoreTable table;
    table.times = {4000};
    const Colours clockAlone = drawnColours(font, race, table);
    EXPECT_GT(clockAlone.grey, 50);
    const struct {
        int gapMs;
        bool green;
    } cases[] = {{-1234, true}, {-1, true}, {0, false}, {456, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gapMs);
        const Colours shown = drawnColours(font, race, table, c.gapMs);
        EXPECT_EQ(shown.white, clockAlone.white);
        EXPECT_EQ(shown.grey, clockAlone.grey);  // the time to beat stays beside the gap
        EXPECT_GT(c.green ? shown.green : shown.red, 30);
        EXPECT_EQ(c.green ? shown.red : shown.green, 0);
        EXPECT_EQ(shown.other, 0);
    }
    font.release();
}

} // namespace
