// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <cmath>
#include <numbers>
#include <vector>
#include "race/CheckpointList.h"
#include "race/PaceNotes.h"

namespace {

constexpr float radiansPerDegree = std::numbers::pi_v<float> / 180.0f;

// A leg of road from one checkpoint to the next: an arc of `length` units turning `degrees`
// to the right (negative: to the left), or a straight for 0.
struct Leg {
    float length;
    float degrees;
};

// A checkpoint at the start, at the origin heading -x, and one at the end of each leg, each
// facing along the road there.
CheckpointList laidOut(const std::vector<Leg>& legs)
{
    CheckpointList course;
    Vector4 at(0.0f, 2.0f, 0.0f);
    float heading = std::numbers::pi_v<float>;  // forward is (cos, 0, sin); turning right raises it
    const auto place = [&] {
        course.positions.push_back(at);
        course.column2.push_back(Vector4(std::cos(heading), 0.0f, std::sin(heading)));
    };
    place();
    for (const Leg& leg : legs) {
        const float turn = leg.degrees * radiansPerDegree;
        const float chord = turn == 0.0f ? leg.length : leg.length * std::sin(turn / 2.0f) / (turn / 2.0f);
        at += Vector4(std::cos(heading + turn / 2.0f), 0.0f, std::sin(heading + turn / 2.0f)).scaled(chord);
        heading += turn;
        place();
    }
    course.count = static_cast<int>(course.positions.size());
    return course;
}

TEST(PaceNotes, AStraightHasNoBendAndWigglesAreNotCalled)
{
    EXPECT_TRUE(PaceNotes(laidOut({{200, 0}, {200, 0}, {200, 0}})).bends().empty());
    EXPECT_TRUE(PaceNotes(laidOut({{200, 0}, {200, 5}, {200, -5}, {200, 2}})).bends().empty());
}

TEST(PaceNotes, EachBendIsGradedByHowFarItTurnsAndCalledOnItsSide)
{
    const struct {
        float degrees;
        int grade;
    } cases[] = {{10, 6}, {20, 5}, {35, 4}, {50, 3}, {70, 2}, {100, 1}, {150, Bend::hairpin}};
    for (const auto& c : cases) {
        for (const float side : {-1.0f, 1.0f}) {
            SCOPED_TRACE(c.degrees * side);
            const PaceNotes notes(laidOut({{200, 0}, {150, c.degrees * side}, {200, 0}}));
            ASSERT_EQ(notes.bends().size(), 1u);
            EXPECT_EQ(notes.bends()[0].grade, c.grade);
            EXPECT_EQ(notes.bends()[0].left, side < 0.0f);
        }
    }
}

TEST(PaceNotes, ABendIsPlacedAtTheCornerWhereTheLinesOfItsCheckpointsMeet)
{
    // A gentle left in the middle of its leg: the corner is halfway along the chord.
    const CheckpointList gentle = laidOut({{200, 0}, {200, -20}, {200, 0}});
    const PaceNotes notes(gentle);
    ASSERT_EQ(notes.bends().size(), 1u);
    const float chord = (gentle.positions[2] - gentle.positions[1]).length();
    EXPECT_NEAR(notes.bends()[0].start, 200.0f + chord / 2.0f, 0.5f);
    EXPECT_EQ(notes.bends()[0].end, notes.bends()[0].start);

    // A straight run into a right angle: the corner lies where the straight ends and half
    // the arc's tangent, 100 + 20 tan 45°, along.
    CheckpointList late = laidOut({{200, 0}, {100, 0}, {20 * std::numbers::pi_v<float> / 2, 90}});
    late.positions.erase(late.positions.begin() + 2);
    late.column2.erase(late.column2.begin() + 2);
    late.count = 3;
    const PaceNotes lateNotes(late);
    ASSERT_EQ(lateNotes.bends().size(), 1u);
    EXPECT_NEAR(lateNotes.bends()[0].start, 200.0f + 120.0f * std::cos(std::atan2(20.0f, 120.0f)), 0.5f);
}

TEST(PaceNotes, AHairpinOverSeveralLegsIsOneBendAndTurnsThatChangeSideAreTwo)
{
    const PaceNotes hairpin(laidOut({{200, 0}, {60, 80}, {60, 80}, {200, 0}}));
    ASSERT_EQ(hairpin.bends().size(), 1u);
    EXPECT_EQ(hairpin.bends()[0].grade, Bend::hairpin);
    EXPECT_FALSE(hairpin.bends()[0].left);
    EXPECT_LT(hairpin.bends()[0].start, hairpin.bends()[0].end);

    // A hairpin turned in one leg, its two ends facing opposite ways: the side is where the
    // road went, though the two directions alone cannot tell it.
    const PaceNotes uTurn(laidOut({{200, 0}, {100, -180}, {200, 0}}));
    ASSERT_EQ(uTurn.bends().size(), 1u);
    EXPECT_TRUE(uTurn.bends()[0].left);
    EXPECT_EQ(uTurn.bends()[0].grade, Bend::hairpin);
    EXPECT_TRUE(std::isfinite(uTurn.bends()[0].start));

    const PaceNotes esses(laidOut({{200, 0}, {150, -40}, {150, 40}, {200, 0}}));
    ASSERT_EQ(esses.bends().size(), 2u);
    EXPECT_TRUE(esses.bends()[0].left);
    EXPECT_FALSE(esses.bends()[1].left);
    EXPECT_EQ(esses.bends()[0].grade, esses.bends()[1].grade);
}

TEST(PaceNotes, TheCarIsPlacedAlongTheLegAfterTheLastCheckpointPassed)
{
    CheckpointList course = laidOut({{200, 0}, {200, 0}, {200, 0}});
    const PaceNotes notes(course);
    course.lastPassed = 1;
    EXPECT_FLOAT_EQ(notes.distanceAlong(course, Vector4(-250, 0, 30)), 250.0f);
    EXPECT_FLOAT_EQ(notes.distanceAlong(course, Vector4(-150, 0, 0)), 200.0f);  // still short of the leg
    EXPECT_FLOAT_EQ(notes.distanceAlong(course, Vector4(-900, 0, 0)), 400.0f);  // past a checkpoint it missed
    course.lastPassed = 3;  // the finish: on the last leg
    EXPECT_FLOAT_EQ(notes.distanceAlong(course, Vector4(-700, 0, 0)), 600.0f);
}

TEST(PaceNotes, TheNextBendIsCalledInTimeForTheSpeedAndDroppedPastItsLastCorner)
{
    const PaceNotes notes(laidOut({{200, 0}, {200, 0}, {200, -40}, {200, 0}, {100, 90}, {200, 0}}));
    ASSERT_EQ(notes.bends().size(), 2u);
    const Bend& first = notes.bends()[0];
    const Bend& second = notes.bends()[1];
    const float slow = 10.0f;  // under the least lead
    const float fast = 60.0f;  // four seconds of it are 240 units
    EXPECT_EQ(notes.nextBend(first.start - PaceNotes::leastLead - 1.0f, slow), nullptr);
    EXPECT_EQ(notes.nextBend(first.start - PaceNotes::leastLead + 1.0f, slow), &first);
    EXPECT_EQ(notes.nextBend(first.start - 230.0f, slow), nullptr);
    EXPECT_EQ(notes.nextBend(first.start - 230.0f, fast), &first);
    EXPECT_EQ(notes.nextBend(first.end, fast), nullptr);  // a long straight to the next
    EXPECT_EQ(notes.nextBend(first.end, 2.0f * fast), &second);
    EXPECT_EQ(notes.nextBend(second.end + 1.0f, fast), nullptr);
    EXPECT_EQ(PaceNotes().nextBend(0.0f, fast), nullptr);
}

} // namespace
