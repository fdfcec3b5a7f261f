// SPDX-License-Identifier: GPL-3.0-or-later
#include "race/CourseWatch.h"
#include "race/CheckpointList.h"

namespace {

// The first unpassed checkpoint when `point` lies in the box of a later one, else -1.
int missedBefore(const CheckpointList& course, const Vector4& point)
{
    // A point inside the first unpassed checkpoint's own box is not a miss; CheckpointList::test
    // passes it. The index returned is the skipped checkpoint, not the box the point is in.
    int firstUnpassed = -1;
    for (int i = 0; i < course.count; ++i) {
        if (course.passed[i]) continue;
        if (firstUnpassed < 0) {
            firstUnpassed = i;
        } else if (course.boxes[i].contains(point)) {
            return firstUnpassed;
        }
    }
    return -1;
}

// How far `point` lies along the line from checkpoint `from` towards the next one.
float progressAlong(const CheckpointList& course, int from, const Vector4& point)
{
    Vector4 direction = course.positions[from + 1] - course.positions[from];
    direction.normalize();
    const Vector4 offset = point - course.positions[from];
    return offset.x * direction.x + offset.y * direction.y + offset.z * direction.z;
}

}  // namespace

void CourseWatch::afterStep(const CheckpointList& course, const Vector4& point, double stepSeconds)
{
    const int found = missedBefore(course, point);
    if (found >= 0) missed_ = found;
    // A missed checkpoint stays reported across steps until it becomes passed.
    if (missed_ >= 0 && course.passed[missed_]) missed_ = -1;

    const int from = course.lastPassed;
    // After the last checkpoint there is no line to measure along, so the backward time resets.
    if (from + 1 >= course.count) {
        awaySeconds_ = 0.0;
        return;
    }
    const float progress = progressAlong(course, from, point);
    // This counts only within the same segment, so passing a checkpoint, which changes `from`,
    // never counts as going backwards. The threshold scales with the step: at 4 units a second and
    // a 0.01 s step, a drop of more than 0.04 counts.
    const bool backwards = from == segment_ && progress_ - progress > crawlSpeed * static_cast<float>(stepSeconds);
    // Any step that is not backwards resets the time. "Wrong way" therefore needs more than two
    // seconds of unbroken backward driving.
    awaySeconds_ = backwards ? awaySeconds_ + stepSeconds : 0.0;
    segment_ = from;
    progress_ = progress;
}

void CourseWatch::clear() { *this = CourseWatch{}; }

std::string courseWarning(const CourseWatch& watch, int lastPassed)
{
    if (watch.missed() >= 0) {
        return "Checkpoint " + std::to_string(watch.missed()) + " missed - R goes back to checkpoint " +
               std::to_string(lastPassed);
    }
    return watch.wrongWay() ? "Wrong way" : "";
}
