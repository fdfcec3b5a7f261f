// SPDX-License-Identifier: GPL-3.0-or-later
#include <GL/gl.h>
#include <gtest/gtest.h>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>
#include "harness/FrameRead.h"
#include "harness/GlContext.h"
#include "race/CheckpointList.h"
#include "race/PaceNotes.h"
#include "render/CourseMap.h"
#include "render/Font.h"
#include "render/PaceSign.h"

namespace {

struct Rgb {
    int r, g, b;
};

Rgb pixelAt(const std::vector<std::uint8_t>& frame, int x, int y)
{
    const std::size_t at = (static_cast<std::size_t>(y) * 1024 + x) * 3;
    return {frame[at], frame[at + 1], frame[at + 2]};
}

bool near(Rgb a, Rgb b) { return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3; }

// Pixels of the colour in the rectangle [x0, x1) x [y0, y1).
int count(const std::vector<std::uint8_t>& frame, Rgb colour, int x0, int y0, int x1, int y1)
{
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) n += near(pixelAt(frame, x, y), colour) ? 1 : 0;
    }
    return n;
}

constexpr Rgb white{255, 255, 255};

// A black frame under the game's perspective, as the overlays find it: lit, depth-tested.
class RunHudTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        useSharedGl();
        glViewport(0, 0, 1024, 768);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glFrustum(-0.55, 0.55, -0.41, 0.41, 1.0, 5000.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_LIGHTING);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_TEXTURE_2D);
        glDisable(GL_BLEND);
        glGetFloatv(GL_PROJECTION_MATRIX, projection);
    }

    // The drawing left the state the next frame's world is drawn with as it found it, and white.
    void expectStateKept()
    {
        GLfloat after[16], colour[4];
        glGetFloatv(GL_PROJECTION_MATRIX, after);
        EXPECT_TRUE(std::equal(after, after + 16, projection));
        GLint mode = 0;
        glGetIntegerv(GL_MATRIX_MODE, &mode);
        EXPECT_EQ(mode, GL_MODELVIEW);
        EXPECT_TRUE(glIsEnabled(GL_LIGHTING) && glIsEnabled(GL_DEPTH_TEST) && glIsEnabled(GL_TEXTURE_2D));
        EXPECT_FALSE(glIsEnabled(GL_BLEND));
        glGetFloatv(GL_CURRENT_COLOR, colour);
        EXPECT_EQ(colour[0] + colour[1] + colour[2] + colour[3], 4.0f);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }

    GLfloat projection[16] = {};
};

// The sign's panel: 112 x 96 pixels at the top middle.
constexpr int signLeft = 456, signRight = 568, signBottom = 656, signTop = 752;
constexpr int signMiddle = 512;

TEST_F(RunHudTest, ThePaceSignTurnsToTheBendsSideAndAHairpinHasItsOwnSign)
{
    Font font(-24, 700, 4);
    for (int grade = Bend::hairpin; grade <= 6; ++grade) {
        for (const bool left : {true, false}) {
            SCOPED_TRACE(testing::Message() << "grade " << grade << (left ? " left" : " right"));
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            Bend bend;
            bend.grade = grade;
            bend.left = left;
            drawPaceSign(font, bend);
            expectStateKept();
            const std::vector<std::uint8_t> frame = readBackBuffer();
            // The arrow's foot is its lowest white run; above the number's height the arrow
            // lies mostly on the side it turns to.
            int footLeft = signRight, footRight = signLeft;
            for (int y = signBottom; y < signTop && footRight < footLeft; ++y) {
                for (int x = signLeft; x < signRight; ++x) {
                    if (near(pixelAt(frame, x, y), white)) {
                        footLeft = std::min(footLeft, x);
                        footRight = std::max(footRight, x);
                    }
                }
            }
            ASSERT_LT(footLeft, footRight);
            const int foot = (footLeft + footRight) / 2;
            const int aboveNumber = 720;
            const int leftOfFoot = count(frame, white, signLeft, aboveNumber, foot, signTop);
            const int rightOfFoot = count(frame, white, foot + 1, aboveNumber, signRight, signTop);
            EXPECT_GT(left ? leftOfFoot : rightOfFoot, left ? rightOfFoot : leftOfFoot) << leftOfFoot << " " << rightOfFoot;
            // Only a hairpin's panel is red; only a graded bend shows its number, away from the turn.
            const int red = count(frame, {133, 10, 10}, signLeft, signBottom, signRight, signTop);
            EXPECT_EQ(red > 1000, grade == Bend::hairpin);
            const int numberX0 = left ? signMiddle + 24 : signLeft, numberX1 = left ? signRight : signMiddle - 24;
            const int numberPixels = count(frame, white, numberX0, 690, numberX1, 718);
            EXPECT_EQ(numberPixels > 20, grade != Bend::hairpin) << numberPixels;
        }
    }
    font.release();
}

// An L of checkpoints: 1000 units west from the start, then 500 south.
CheckpointList elbow()
{
    CheckpointList course;
    for (const Vector4& p : {Vector4(1000, 0, 0), Vector4(900, 0, 0), Vector4(0, 0, 0), Vector4(0, 0, 500)}) {
        course.positions.push_back(p);
    }
    course.count = 4;
    return course;
}

TEST_F(RunHudTest, TheMapFitsTheCourseInTheLowerLeftCornerNorthUpEastRight)
{
    const CourseMap map = makeCourseMap(elbow());
    ASSERT_EQ(map.line.size(), 4u);
    const MapPoint start = map.line[0], corner = map.line[2], finish = map.line[3];
    EXPECT_GT(start.x, corner.x);   // the start lies east
    EXPECT_LT(finish.y, corner.y);  // the finish lies south
    EXPECT_FLOAT_EQ((start.x - corner.x) / (corner.y - finish.y), 2.0f);  // one scale both ways
    for (const MapPoint& p : map.line) {
        EXPECT_TRUE(p.x > 0 && p.x < 300 && p.y > 40 && p.y < 240) << p.x << ", " << p.y;
    }
    const MapPoint halfway = mapPoint(map, Vector4(500, 0, 0));
    EXPECT_FLOAT_EQ(halfway.x, (start.x + corner.x) / 2.0f);
    EXPECT_FLOAT_EQ(halfway.y, start.y);
}

TEST_F(RunHudTest, TheMapShowsTheStartFinishCarAndGhostWhereTheyAre)
{
    const CourseMap map = makeCourseMap(elbow());
    const Vector4 car(500, 0, 0), ghost(0, 0, 250);
    const auto drawn = [&](std::optional<Vector4> shownGhost) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        drawCourseMap(map, {car, Vector4(-1, 0, 0), shownGhost});
        expectStateKept();
        return readBackBuffer();
    };
    const auto around = [&](const std::vector<std::uint8_t>& frame, Rgb colour, MapPoint p) {
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        return count(frame, colour, x - 5, y - 5, x + 6, y + 6);
    };
    const Rgb green{51, 230, 51}, red{242, 51, 51}, yellow{255, 217, 26}, ghostBlue{179, 217, 255};
    const std::vector<std::uint8_t> withGhost = drawn(ghost);
    EXPECT_GT(around(withGhost, green, map.line[1]), 10);
    EXPECT_GT(around(withGhost, red, map.line.back()), 10);
    EXPECT_GT(around(withGhost, yellow, mapPoint(map, car)), 10);
    // The car points west: its mark's tip reaches further that way than its base the other.
    const int x = static_cast<int>(mapPoint(map, car).x), y = static_cast<int>(mapPoint(map, car).y);
    EXPECT_GT(count(withGhost, yellow, x - 9, y - 1, x - 6, y + 2), 0);
    EXPECT_EQ(count(withGhost, yellow, x + 7, y - 1, x + 10, y + 2), 0);
    EXPECT_GT(around(withGhost, ghostBlue, mapPoint(map, ghost)), 0);
    EXPECT_EQ(count(drawn(std::nullopt), ghostBlue, 0, 0, 300, 300), 0);
}

} // namespace
