#include <GL/gl.h>
#include <gtest/gtest.h>
#include <cstdint>
#include <vector>
#include "app/Window.h"
#include "harness/GlContext.h"
#include "app/Timer.h"
#include "race/CheckpointList.h"
#include "race/HighscoreTable.h"
#include "race/RaceClock.h"
#include "race/RaceState.h"
#include "render/Font.h"
#include "TempFolder.h"

namespace {

struct Colours {
    int white = 0;
    int green = 0;
    int red = 0;
    int other = 0;
};

// A current GL context with the game's projection. It is kept to the end of the process:
// closing the last context unloads the GL driver, whose leftover allocations the leak checker
// could then no longer attribute.
void useGl()
{
    static GlContext* context = new GlContext;
    (void)context;
    resizeView(1024, 768);
    glMatrixMode(GL_MODELVIEW);
}

// Sorts the lit pixels of the frame drawn so far by colour.
Colours drawnColours()
{
    glFinish();
    std::vector<std::uint8_t> pixels(1024 * 768 * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 1024, 768, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    Colours c;
    for (std::size_t i = 0; i < pixels.size(); i += 3) {
        const int r = pixels[i], g = pixels[i + 1], b = pixels[i + 2];
        if (r == 0 && g == 0 && b == 0) continue;
        if (r == 255 && g == 255 && b == 255) ++c.white;
        else if (g == 255 && r < 100 && b < 100) ++c.green;
        else if (r == 255 && g < 100 && b < 100) ++c.red;
        else ++c.other;
    }
    return c;
}

Colours drawnColours(Font& font, const HighscoreTable& table)
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawClock(font, table);
    return drawnColours();
}

TEST(ClockDrawing, NothingBeforeTheStartWhiteWhileRunningColouredRowsAfterTheFinish)
{
    useGl();
    Font font(-24, 700, 4);
    HighscoreTable table;
    table.times = {100, 200, 300};
    raceTimeMs = 200;

    raceStarted = false;
    raceFinished = false;
    const Colours before = drawnColours(font, table);
    EXPECT_EQ(before.white + before.green + before.red + before.other, 0);

    raceStarted = true;
    const Colours running = drawnColours(font, table);
    EXPECT_GT(running.white, 50);
    EXPECT_EQ(running.green + running.red + running.other, 0);

    raceFinished = true;
    const Colours finished = drawnColours(font, table);
    EXPECT_EQ(finished.white, running.white); // the clock, unchanged
    EXPECT_GT(finished.green, 50);            // this run's row
    EXPECT_GT(finished.red, 2 * finished.green - finished.green / 2); // the two other rows
    EXPECT_EQ(finished.other, 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    font.release();
    raceStarted = false;
    raceFinished = false;
}

using RaceClockFrame = TempFolder;

TEST_F(RaceClockFrame, ACourseOfTwoFinishesInTheFirstFrameWithTimeZero)
{
    useGl();
    Font font(-24, 700, 4);
    CheckpointList checkpoints;
    checkpoints.count = 2;
    checkpoints.passed = {true, true};
    HighscoreTable highscores;
    highscores.load(file("highs.rdx"));
    Timer* raceTimer = nullptr;
    raceStarted = false;
    raceFinished = false;
    raceTimeMs = 0;

    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    EXPECT_EQ(drawRaceClock(checkpoints, highscores, raceTimer, font), "");
    const Colours c = drawnColours();
    EXPECT_GT(c.white, 50);
    EXPECT_GT(c.green, 50);
    EXPECT_EQ(c.red, 0);
    EXPECT_EQ(read("highs.rdx"), "1\r\r\n0\r\r\n");

    delete raceTimer;
    font.release();
    raceStarted = false;
    raceFinished = false;
}

} // namespace
