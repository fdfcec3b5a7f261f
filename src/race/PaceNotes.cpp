// SPDX-License-Identifier: GPL-3.0-or-later
#include "race/PaceNotes.h"
#include <algorithm>
#include <cmath>
#include <numbers>
#include "race/CheckpointList.h"

namespace {

constexpr float degrees = 180.0f / std::numbers::pi_v<float>;
// A leg turning less than this runs straight.
constexpr float leastLegTurn = 3.0f;
// A bend turning less than this in all is not called.
constexpr float leastBendTurn = 8.0f;

// The least total turn, in degrees, of each grade, tightest first.
struct GradeStep {
    float turn;
    int grade;
};
constexpr GradeStep gradeSteps[] = {{120.0f, Bend::hairpin}, {90.0f, 1}, {65.0f, 2}, {45.0f, 3},
                                    {30.0f, 4},              {18.0f, 5}, {leastBendTurn, 6}};

// A vector on the ground plane: x and z.
struct Flat {
    float x, z;
};

Flat flat(const Vector4& v) { return {v.x, v.z}; }
Flat operator-(Flat a, Flat b) { return {a.x - b.x, a.z - b.z}; }
float dot(Flat a, Flat b) { return a.x * b.x + a.z * b.z; }
// Positive when b lies to the right of a as the driver sees it (y up).
float cross(Flat a, Flat b) { return a.x * b.z - a.z * b.x; }
float length(Flat a) { return std::sqrt(dot(a, a)); }

Flat unit(Flat a)
{
    const float l = length(a);
    return l > 0.0f ? Flat{a.x / l, a.z / l} : Flat{0.0f, 0.0f};
}

// One leg from a checkpoint to the next: how far it turns and where along it.
struct Leg {
    float turn;   // degrees, positive to the right
    float corner; // course distance where the two checkpoints' lines meet, within the leg
};

Leg legOf(const CheckpointList& course, int i, float startDistance)
{
    const Flat from = flat(course.positions[i]);
    const Flat chord = flat(course.positions[i + 1]) - from;
    const Flat a = unit(flat(course.column2[i]));
    const Flat b = unit(flat(course.column2[i + 1]));
    const float sine = cross(a, b);
    // Lines straight on or turned right back on themselves meet nowhere: a turn back goes
    // the way the road went, its corner halfway.
    const bool parallel = std::fabs(sine) <= 1e-3f;
    const float turn = parallel && dot(a, b) < 0.0f ? std::copysign(180.0f, cross(a, chord))
                                                    : std::atan2(sine, dot(a, b)) * degrees;
    if (std::fabs(turn) < leastLegTurn) return {turn, startDistance};
    // from + s a meets to - t b where s = (chord x b) / (a x b).
    const float along = parallel ? 0.5f * length(chord) : cross(chord, b) / sine * dot(a, unit(chord));
    return {turn, startDistance + std::clamp(along, 0.0f, length(chord))};
}

int gradeOf(float turn)
{
    for (const GradeStep& step : gradeSteps) {
        if (turn >= step.turn) return step.grade;
    }
    return gradeSteps[std::size(gradeSteps) - 1].grade;
}

// Runs of legs turning the same way, each at least `leastLegTurn`, as bends.
std::vector<Bend> bendsOf(const std::vector<Leg>& legs)
{
    std::vector<Bend> bends;
    for (std::size_t i = 0; i < legs.size();) {
        if (std::fabs(legs[i].turn) < leastLegTurn) {
            ++i;
            continue;
        }
        const bool left = legs[i].turn < 0.0f;
        float total = 0.0f;
        Bend bend;
        bend.left = left;
        bend.start = legs[i].corner;
        for (; i < legs.size() && std::fabs(legs[i].turn) >= leastLegTurn && (legs[i].turn < 0.0f) == left; ++i) {
            total += std::fabs(legs[i].turn);
            bend.end = legs[i].corner;
        }
        bend.grade = gradeOf(total);
        if (total >= leastBendTurn) bends.push_back(bend);
    }
    return bends;
}

}  // namespace

PaceNotes::PaceNotes(const CheckpointList& course)
{
    std::vector<Leg> legs;
    float travelled = 0.0f;
    for (int i = 0; i < course.count; ++i) {
        distances_.push_back(travelled);
        if (i + 1 == course.count) break;
        legs.push_back(legOf(course, i, travelled));
        travelled += length(flat(course.positions[i + 1]) - flat(course.positions[i]));
    }
    bends_ = bendsOf(legs);
}

float PaceNotes::distanceAlong(const CheckpointList& course, const Vector4& point) const
{
    if (distances_.size() < 2) return 0.0f;
    const int leg = std::clamp(course.lastPassed, 0, static_cast<int>(distances_.size()) - 2);
    const Flat from = flat(course.positions[leg]);
    const Flat chord = flat(course.positions[leg + 1]) - from;
    const float along = dot(flat(point) - from, unit(chord));
    return distances_[leg] + std::clamp(along, 0.0f, length(chord));
}

const Bend* PaceNotes::nextBend(float at, float speed) const
{
    const auto next = std::find_if(bends_.begin(), bends_.end(), [at](const Bend& b) { return b.end > at; });
    if (next == bends_.end()) return nullptr;
    const float lead = std::max(leastLead, speed * leadSeconds);
    return next->start - at <= lead ? &*next : nullptr;
}
