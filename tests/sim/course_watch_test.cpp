// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include "physics/Ground.h"
#include "physics/TestDrive.h"
#include "race/CourseWatch.h"
#include "StraightCourse.h"

namespace {

// The straight course with checkpoint 2 moved 60 units aside: a car driving straight on skips
// its box and reaches checkpoint 3's.
CheckpointList courseWithABoxAside()
{
    CheckpointList course = straightCourse(5);
    course.positions[2].z += 60.0f;
    course.boxes[2].min.z += 60.0f;
    course.boxes[2].max.z += 60.0f;
    return course;
}

TEST(CourseWatch, ACarThatSkipsABoxIsToldWhichAndThatRGoesBack)
{
    TestDrive car(flatGround(), Vector4(0, 2, 0), courseWithABoxAside());
    int steps = 0;
    while (car.sim.watch().missed() < 0 && steps < 900) {
        car.step(DrivingKeys{.forward = true});
        ++steps;
    }
    EXPECT_EQ(car.sim.watch().missed(), 2);
    EXPECT_EQ(car.sim.course().lastPassed, 1);
    EXPECT_EQ(courseWarning(car.sim.watch(), car.sim.course().lastPassed),
              "Checkpoint 2 missed - R goes back to checkpoint 1");
    // It stands while the checkpoint is unpassed, also after R put the car back.
    car.step(DrivingKeys{.reset = true});
    car.step(DrivingKeys{}, 30);
    EXPECT_EQ(car.sim.watch().missed(), 2);
    car.sim.newRace();
    EXPECT_EQ(car.sim.watch().missed(), -1);
    EXPECT_EQ(courseWarning(car.sim.watch(), 0), "");
}

// The watch alone, with the tested point placed by hand.
TEST(CourseWatch, TheMissedCheckpointClearsOnceItIsPassed)
{
    CheckpointList course = straightCourse(5);
    CourseWatch watch;
    for (const float x : {0.0f, -150.0f, -450.0f}) {
        course.test(Vector4(x, 2, 0));
        watch.afterStep(course, Vector4(x, 2, 0), 1.0 / 60.0);
    }
    EXPECT_EQ(watch.missed(), 2);
    course.test(Vector4(-300, 2, 0));
    watch.afterStep(course, Vector4(-300, 2, 0), 1.0 / 60.0);
    EXPECT_EQ(watch.missed(), -1);
}

// Moving back along the course faster than a crawl for more than two seconds is the wrong way;
// standing, creeping back or turning round again is not.
TEST(CourseWatch, WrongWayAfterTwoSecondsOfDrivingAwayFromTheNextCheckpoint)
{
    const double step = 1.0 / 60.0;
    const struct {
        float unitsPerSecond;  // along the course towards the next checkpoint
        double seconds;
        bool wrongWay;
    } cases[] = {{-10.0f, 2.1, true}, {-10.0f, 1.9, false}, {-2.0f, 5.0, false}, {0.0f, 5.0, false}, {10.0f, 5.0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.unitsPerSecond << " units/s for " << c.seconds << " s");
        CheckpointList course = straightCourse(5);
        course.test(Vector4(0, 2, 0));
        course.test(Vector4(-150, 2, 0));
        CourseWatch watch;
        float x = -170.0f;
        for (double t = 0.0; t < c.seconds; t += step) {
            x -= c.unitsPerSecond * static_cast<float>(step);  // the course runs along -x
            watch.afterStep(course, Vector4(x, 2, 0), step);
        }
        EXPECT_EQ(watch.wrongWay(), c.wrongWay);
        EXPECT_EQ(courseWarning(watch, 1), c.wrongWay ? "Wrong way" : "");
        if (c.wrongWay) {
            watch.afterStep(course, Vector4(x - 1.0f, 2, 0), step);  // turned round
            EXPECT_FALSE(watch.wrongWay());
        }
    }
}

}  // namespace
