// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <cmath>
#include "GeneratedWorld.h"
#include "math/Matrix4.h"

namespace {

// The road is the world mesh at index roadMesh, which the centre-line and surface lookups below
// rely on.
const Mesh& road() { return content().world.meshes[roadMesh]; }

TEST(GeneratedCourse, CheckpointsFollowTheRoadFromStartToFinish)
{
    const CheckpointList& cps = content().checkpoints;
    ASSERT_EQ(content().checkpointError, "");
    // At least 20 checkpoints are required, which also guarantees that along[1] exists for the gap
    // checks.
    ASSERT_GE(cps.count, 20);
    const Vector4 start = cps.positionAt(0);
    EXPECT_NEAR(start.x, 3960.0f, 0.5f);
    EXPECT_NEAR(start.y, 35.15f, 0.1f);
    EXPECT_NEAR(start.z, 0.0f, 0.5f);
    const std::vector<CentrePoint> line = centreLine(road());
    std::vector<float> along;
    for (int i = 0; i < cps.count; ++i) {
        const Vector4 p = cps.positionAt(i);
        const std::optional<float> y = surfaceHeight(road(), p.x, p.z);
        ASSERT_TRUE(y) << "checkpoint " << i << " is off the road";
        // surfaceHeight returns the highest road triangle under the point, and each checkpoint
        // must sit 2 units above it.
        EXPECT_NEAR(p.y - *y, 2.0f, 0.1f) << "checkpoint " << i;
        // The distance comes from the nearest centre-line vertex, so it is quantised to that
        // line's spacing.
        along.push_back(line[nearestOnLine(line, p.x, p.z)].distance);
    }
    EXPECT_GT(along[1] - along[0], 30.0f);
    EXPECT_LT(along[1] - along[0], 100.0f);
    for (int i = 2; i < cps.count; ++i) {
        EXPECT_GE(along[i] - along[i - 1], 150.0f) << "checkpoint " << i;
        EXPECT_LE(along[i] - along[i - 1], 300.0f) << "checkpoint " << i;
    }
    // Distances are measured from checkpoint 1, the start line, so the 30-100 run from checkpoint
    // 0 is left out.
    const float course = along.back() - along[1];
    EXPECT_GE(course, 5000.0f);
    EXPECT_LE(course, 9000.0f);
    std::printf("course: %d checkpoints, %.0f units of road from the start line to the finish\n", cps.count, course);
}

TEST(GeneratedCourse, ResetPosesFaceAlongTheRoadUpright)
{
    const CheckpointList& cps = content().checkpoints;
    const Orientation first = cps.orientationAt(0);
    EXPECT_NEAR(first.m[0][2], -1.0f, 1e-3f); // forward (column 2) along -x
    EXPECT_NEAR(first.m[2][0], 1.0f, 1e-3f);  // left (column 0) along +z
    const std::vector<CentrePoint> line = centreLine(road());
    for (int i = 0; i < cps.count; ++i) {
        const Orientation o = cps.orientationAt(i);
        const Vector4 p = cps.positionAt(i);
        // k is capped at size - 2 so that k + 1 is a valid index. The road direction is then taken
        // from vertex k to vertex k + 1.
        const std::size_t k = std::min(nearestOnLine(line, p.x, p.z), line.size() - 2);
        const float dx = line[k + 1].x - line[k].x, dz = line[k + 1].z - line[k].z;
        // This is the horizontal forward column projected onto the unit road direction.
        const float along = (o.m[0][2] * dx + o.m[2][2] * dz) / std::hypot(dx, dz);
        EXPECT_GT(along, 0.95f) << "checkpoint " << i << " does not face along the road";
        // The y entry of column 1 must stay near 1.
        EXPECT_GT(o.m[1][1], 0.98f) << "checkpoint " << i << " is tilted";
    }
    // A hairpin has a checkpoint at its apex: between two neighbours the road turns by well
    // under 180 degrees, so their poses alone show which way it bends.
    for (int i = 1; i < cps.count; ++i) {
        const Orientation a = cps.orientationAt(i - 1), b = cps.orientationAt(i);
        // This is the cosine of the angle between the horizontal forward directions of the two
        // poses. It must exceed cos 120° = -0.5.
        const float cosTurn = (a.m[0][2] * b.m[0][2] + a.m[2][2] * b.m[2][2]) /
                              (std::hypot(a.m[0][2], a.m[2][2]) * std::hypot(b.m[0][2], b.m[2][2]));
        EXPECT_GT(cosTurn, std::cos(120.0f * 3.14159265f / 180.0f)) << "checkpoints " << i - 1 << " and " << i;
    }
}

// Where the game draws a flag model point: box corner + offset, scaled, turned about y.
Vector4 placed(const float* p, const Vector4& checkpoint, float ox, float oy, float oz, float sx, float degrees)
{
    // The model point is turned about y by degrees, and only the turned x is scaled by sx; y is
    // used unscaled. For example, the origin at the start flag's offsets lands at checkpoint + (7,
    // -4, 2).
    const float a = degrees * 3.14159265f / 180.0f, c = std::cos(a), s = std::sin(a);
    const float x = c * p[0] + s * p[2], z = -s * p[0] + c * p[2];
    return Vector4(checkpoint.x - 20.0f + ox + sx * x, checkpoint.y - 20.0f + oy + p[1], checkpoint.z - 20.0f + oz + z);
}

// The arch stands across the road: higher than 7 above it over the whole road width, and
// reaching out beyond both walls.
void expectArchAcrossRoad(const Model& flag, int checkpoint, float ox, float oy, float oz, float sx, float degrees)
{
    const CheckpointList& cps = content().checkpoints;
    const Vector4 at = cps.positionAt(checkpoint);
    const Orientation o = cps.orientationAt(checkpoint);
    // Checkpoints sit 2 above the road, as the course test above checks.
    const float roadY = at.y - 2.0f;
    float widest = 0.0f, narrowest = 0.0f;
    int vertices = 0;
    for (int m = 0; m < flag.count; ++m) {
        const Mesh& mesh = flag.meshes[m];
        for (int v = 0; v < mesh.vertexCount; ++v) {
            const Vector4 w = placed(&mesh.positions[4 * static_cast<std::size_t>(v)], at, ox, oy, oz, sx, degrees);
            const Vector4 d = w - at;
            // Lateral is measured along column 0 (left) and along along column 2 (forward), both
            // in the horizontal plane.
            const float lateral = d.x * o.m[0][0] + d.z * o.m[2][0];
            const float along = d.x * o.m[0][2] + d.z * o.m[2][2];
            EXPECT_LT(std::abs(along), 4.0f);
            if (std::abs(lateral) < 11.5f) {
                EXPECT_GT(w.y, roadY + 6.5f) << "the arch blocks the road";
            }
            // widest and narrowest start at 0, so the arch must reach past 12 on both sides, not
            // just one.
            widest = std::max(widest, lateral);
            narrowest = std::min(narrowest, lateral);
            ++vertices;
        }
    }
    EXPECT_GT(vertices, 0);
    EXPECT_GT(widest, 12.0f);
    EXPECT_LT(narrowest, -12.0f);
}

TEST(GeneratedCourse, FlagsStandAcrossTheRoadAtTheStartLineAndTheFinish)
{
    // The start arch stands at checkpoint 1, the start line, and the finish arch at the last
    // checkpoint, each with its own offsets, x scale and turn.
    expectArchAcrossRoad(content().startFlag, 1, 27.0f, 16.0f, 22.0f, 1.0f, 90.0f);
    expectArchAcrossRoad(content().finishFlag, content().checkpoints.count - 1, 21.0f, 16.0f, 15.0f, 1.5f, -30.0f);
}

} // namespace
