// SPDX-License-Identifier: GPL-3.0-or-later
#include <limits>
#include <gtest/gtest.h>
#include "race/CheckpointList.h"
#include "TempFolder.h"

namespace {

// Twelve numbers: first the position 0,0,0, then three groups of three that become the
// orientation's columns, here the identity.
const char* const courseLine0 = "0,0,0, 1,0,0, 0,1,0, 0,0,1";

// Four checkpoints 100 units apart along x.
std::string course(const char* eol)
{
    // The first line holds the checkpoint count.
    std::string text = std::string("4") + eol;
    for (int i = 0; i < 4; ++i) {
        // The text ".5" is appended to the whole number, so checkpoint 3 sits at x 300.5, with y
        // 2, z -3 and an identity orientation.
        text += std::to_string(i * 100) + ".5,2,-3,1,0,0,0,1,0,0,0,1" + eol;
    }
    return text;
}

// Gives the exact centre of a checkpoint written by course, so a test point lands inside its box.
Vector4 at(int checkpoint) { return Vector4(checkpoint * 100 + 0.5f, 2, -3); }

class Checkpoints : public TempFolder {
protected:
    // Loads through a real file. The expectation fails the test if a good course is refused.
    CheckpointList loaded(const std::string& contents)
    {
        write("checkpoints.rdx", contents);
        CheckpointList list;
        std::string error;
        EXPECT_TRUE(list.load(error, file("checkpoints.rdx"))) << error;
        return list;
    }
};

TEST_F(Checkpoints, ReadsEveryLineEndStyle)
{
    // "\r\r\n" covers a stray extra carriage return before the newline.
    for (const char* eol : {"\n", "\r\n", "\r\r\n"}) {
        const CheckpointList list = loaded(course(eol));
        ASSERT_EQ(list.count, 4);
        EXPECT_EQ(list.passed, std::vector<bool>(4, false));
        EXPECT_FLOAT_EQ(list.positionAt(3).x, 300.5f);
        // Each box reaches 20 units each way from its checkpoint: 300.5 - 20 = 280.5, 2 + 20 = 22,
        // and -3 - 20 = -23.
        EXPECT_FLOAT_EQ(list.boxes[3].min.x, 280.5f);
        EXPECT_FLOAT_EQ(list.boxes[3].max.y, 22.0f);
        EXPECT_FLOAT_EQ(list.boxes[3].min.z, -23.0f);
    }
}

TEST_F(Checkpoints, OrientationHasTheFileColumnsAsColumns)
{
    const CheckpointList list = loaded(std::string("2\n") + courseLine0 + "\n1,2,3, 4,5,6, 7,8,9, 10,11,12\n");
    const Orientation o = list.orientationAt(1);
    // Row r, column c holds the r-th number of the c-th group, so the group 4,5,6 becomes column
    // 0.
    const float expected[3][3] = {{4, 7, 10}, {5, 8, 11}, {6, 9, 12}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) EXPECT_FLOAT_EQ(o.m[r][c], expected[r][c]) << r << "," << c;
    }
    // The first three numbers are the position, so z is 3.
    EXPECT_FLOAT_EQ(list.positionAt(1).z, 3.0f);
}

TEST_F(Checkpoints, PassOnlyInOrderAndASkippedBoxBlocksTheLaterOnes)
{
    CheckpointList list = loaded(course("\n"));
    list.test(at(1)); // checkpoint 1 before 0 counts for nothing
    EXPECT_FALSE(list.passed[1]);
    list.test(at(0));
    list.test(at(2)); // skipped 1
    list.test(at(3));
    // While 1 is unpassed, neither 2 nor 3 counts, even though the points were inside their boxes.
    EXPECT_EQ(list.passed, (std::vector<bool>{true, false, false, false}));
    list.test(at(1));
    list.test(at(2));
    EXPECT_EQ(list.passed, (std::vector<bool>{true, true, true, false}));
    // lastPassed holds the index of the highest checkpoint passed.
    EXPECT_EQ(list.lastPassed, 2);
}

TEST_F(Checkpoints, FacesCountAsInside)
{
    // Checkpoint 0 is at 0.5,2,-3, so its box spans -19.5,-18,-23 to 20.5,22,17. Points on a face
    // count as inside, and a point a hundredth or a thousandth beyond a face does not.
    const struct {
        Vector4 point;
        bool inside;
    } cases[] = {
        {Vector4(-19.5f, -18, -23), true},     // min corner
        {Vector4(20.5f, 22, 17), true},        // max corner
        {Vector4(20.5f, 2, -3), true},         // a face
        {Vector4(20.501f, 2, -3), false},      // just beyond it
        {Vector4(0.5f, -18.01f, -3), false},
    };
    for (const auto& c : cases) {
        // A fresh list for each case, so a pass in one case does not carry into the next.
        CheckpointList list = loaded(course("\n"));
        list.test(c.point);
        EXPECT_EQ(list.passed[0], c.inside) << c.point.x << " " << c.point.y << " " << c.point.z;
    }
}

TEST_F(Checkpoints, OverlappingBoxesPassOnTwoFrames)
{
    CheckpointList list = loaded(std::string("2\n") + courseLine0 + "\n10,0,0,1,0,0,0,1,0,0,0,1\n");
    // The boxes span x -20..20 and -10..30, so x 5 lies in both.
    const Vector4 inBoth(5, 0, 0);
    list.test(inBoth);
    EXPECT_EQ(list.passed, (std::vector<bool>{true, false}));
    // One call passed only checkpoint 0 even though the point was inside both boxes, so checkpoint
    // 1 needs this second call.
    list.test(inBoth);
    EXPECT_EQ(list.passed, (std::vector<bool>{true, true}));
    EXPECT_EQ(list.lastPassed, 1);
}

TEST_F(Checkpoints, APointThatIsNotANumberPassesNothing)
{
    CheckpointList list = loaded(course("\n"));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A NaN in one coordinate or in all three passes nothing, not even checkpoint 0, the next in
    // order.
    for (const Vector4& point : {Vector4(nan, nan, nan), Vector4(nan, 0, 0), Vector4(0, 0, nan)}) {
        list.test(point);
    }
    EXPECT_EQ(list.passed, std::vector<bool>(4, false));
}

TEST_F(Checkpoints, NothingChangesOnceAllArePassed)
{
    CheckpointList list = loaded(course("\n"));
    // All four are passed in order. Later points inside passed boxes change neither passed nor
    // lastPassed.
    for (int i = 0; i < 4; ++i) list.test(at(i));
    list.test(at(0));
    list.test(at(3));
    EXPECT_EQ(list.passed, std::vector<bool>(4, true));
    EXPECT_EQ(list.lastPassed, 3);
}

TEST_F(Checkpoints, BadFilesAreRejectedWithTheirFaultAndLeaveTheListAlone)
{
    // One valid checkpoint line with its newline, used to build the bad files.
    const std::string good = std::string(courseLine0) + "\n";
    const struct {
        const char* name;
        std::string contents;
        const char* fault;
    } cases[] = {
        {"empty", "", "line 1: file ends early"},
        {"count not a number", "x\n" + good + good, "line 1: expected a whole number"},
        {"count too high", "3\n" + good + good, "line 4: file ends early"},
        {"count too low", "2\n" + good + good + good, "line 4: text after the last of the 2 checkpoints"},
        {"negative count", "-1\n", "needs at least 2 checkpoints, the count is -1"},
        {"absurd count", "2147483647\n" + good + good, "file ends early"},
        {"one checkpoint", "1\n" + good, "needs at least 2 checkpoints, the count is 1"},
        {"eleven numbers", "2\n" + good + "1,2,3,4,5,6,7,8,9,10,11\n", "line 3: expected a comma"},
        {"thirteen numbers", "2\n" + good + "1,2,3,4,5,6,7,8,9,10,11,12,13\n", "line 3: text after"},
        {"eleven, then more", "3\n" + good + "1,2,3,4,5,6,7,8,9,10,11\n" + good, "line 3: expected a comma"},
        {"a word", "2\n" + good + "1,2,3,4,5,x,7,8,9,10,11,12\n", "line 3: expected a number"},
        {"not a number", "2\n" + good + "1,2,3,4,5,nan,7,8,9,10,11,12\n", "line 3: expected a finite number"},
        {"too large", "2\n" + good + "1,2,3,4,5,1e300,7,8,9,10,11,12\n", "line 3: expected a finite number"},
        {"semicolons", "2\n" + good + "1;2;3;4;5;6;7;8;9;10;11;12\n", "line 3: expected a comma"},
        {"missing", "", "cannot read (No such file"},
    };
    for (const auto& c : cases) {
        // The missing case writes nothing and loads a name that was never created.
        const bool missing = std::string(c.name) == "missing";
        if (!missing) write("bad.rdx", c.contents);
        // The list first holds a good four-checkpoint course, so a refused load must leave its
        // count and boxes as they were.
        CheckpointList list = loaded(course("\n"));
        std::string error;
        EXPECT_FALSE(list.load(error, file(missing ? "none.rdx" : "bad.rdx"))) << c.name;
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.name << ": " << error;
        // Each message begins with the file path followed by a colon and a space, and the next
        // check keeps it to a single line.
        EXPECT_EQ(error.rfind(file(missing ? "none.rdx: " : "bad.rdx: "), 0), 0u) << c.name << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.name;
        EXPECT_EQ(list.count, 4) << c.name;
        EXPECT_EQ(list.boxes.size(), 4u) << c.name;
    }
}

} // namespace
