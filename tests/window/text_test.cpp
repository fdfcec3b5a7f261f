// SPDX-License-Identifier: GPL-3.0-or-later
#include <GL/gl.h>
#include <string>
#include "harness/GameWindow.h"
#include "platform/clock.h"
#include "render/Font.h"

namespace {

using platform::Key;
using TextTest = GameWindow;

// Returns the window x of the current GL raster position, where the next bitmap character will be
// drawn; the tests measure text width by how far it moves.
float rasterX()
{
    GLfloat position[4] = {};
    glGetFloatv(GL_CURRENT_RASTER_POSITION, position);
    return position[0];
}

// Puts the raster position at the same place before each measurement, so widths taken after
// separate calls compare from one start.
void startText()
{
    glLoadIdentity();
    glTranslatef(0.0f, 0.0f, -1.0f);
    glRasterPos2f(-0.5f, 0.0f);
}

// A null format and an empty string leave the raster where it was; each later print continues from
// where the one before ended.
TEST_F(TextTest, PrintAdvancesAndContinuesOnTheSameLine)
{
    startText();
    const float start = rasterX();
    app->resources.smallFont->print(nullptr);
    EXPECT_EQ(rasterX(), start);
    app->resources.smallFont->print("%s", "");
    EXPECT_EQ(rasterX(), start);
    app->resources.smallFont->print("Error: %s", "none");
    const float afterFirst = rasterX();
    EXPECT_GT(afterFirst, start);
    app->resources.smallFont->print("x");
    EXPECT_GT(rasterX(), afterFirst);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// All widths are counted in widths of one '?': each of the three bytes draws as one, and 400
// characters advance only 255.
TEST_F(TextTest, LongTextIsCutAt255AndForeignBytesDrawAsQuestionMarks)
{
    startText();
    const float start = rasterX();
    app->resources.smallFont->print("%s", "?");
    const float questionWidth = rasterX() - start;

    startText();
    app->resources.smallFont->print("%s", "\xe9\x01\x80");
    EXPECT_FLOAT_EQ(rasterX() - start, 3 * questionWidth);

    startText();
    app->resources.smallFont->print("%s", std::string(400, '?').c_str());
    EXPECT_FLOAT_EQ(rasterX() - start, 255 * questionWidth);
}

TEST_F(TextTest, HudLinesAndStatusTextAreDrawn)
{
    const std::vector<std::uint8_t> before = drawAndReadFrame();
    press(Key::F2);
    const std::vector<std::uint8_t> after = drawAndReadFrame();
    EXPECT_GT(newWhitePixels(before, after, 0, 0, 400, 60), 50);      // "FPS: ..." lower left
    EXPECT_GT(newWhitePixels(before, after, 0, 708, 400, 768), 50);   // "Error: ..." upper left
    EXPECT_GT(newWhitePixels(before, after, 300, 560, 800, 660), 50); // the status text
}

TEST_F(TextTest, StatusTextStaysThreeSeconds)
{
    const std::int64_t ticksPerSecond = 1 << 20; // exact in single precision
    std::int64_t now = 5 * ticksPerSecond;
    platform::useFakeCounter(&now, ticksPerSecond);
    app->ui.status.show("Fog on");
    // One tick short of three seconds the text is still shown; the next tick clears it.
    now += 3 * ticksPerSecond - 1;
    EXPECT_EQ(app->ui.status.shownText(), "Fog on");
    now += 1;
    EXPECT_EQ(app->ui.status.shownText(), "");
    // Returns to the real counter so later tests do not run on this fake clock.
    platform::useFakeCounter(nullptr, 0);
}

} // namespace
