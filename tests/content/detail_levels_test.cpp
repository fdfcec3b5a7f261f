// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include "content/DetailLevels.h"

namespace {

// A square chunk of terrain: (n + 1) x (n + 1) vertices one unit apart, heights from `height`.
Mesh terrainChunk(int n, float (*height)(float, float))
{
    // Vertex (x, z) is at index z * (n + 1) + x. Positions end in 1, and every normal points
    // straight up.
    Mesh mesh;
    for (int z = 0; z <= n; ++z) {
        for (int x = 0; x <= n; ++x) {
            const float fx = static_cast<float>(x);
            const float fz = static_cast<float>(z);
            mesh.positions.insert(mesh.positions.end(), {fx, height(fx, fz), fz, 1.0f});
            mesh.normals.insert(mesh.normals.end(), {0.0f, 1.0f, 0.0f, 0.0f});
        }
    }
    const auto vertex = [n](int x, int z) { return z * (n + 1) + x; };
    // Each grid square becomes two triangles. For n = 32 that is 2048 triangles and 6144 indices.
    for (int z = 0; z < n; ++z) {
        for (int x = 0; x < n; ++x) {
            mesh.indices.insert(mesh.indices.end(), {vertex(x, z), vertex(x, z + 1), vertex(x + 1, z), vertex(x + 1, z),
                                                     vertex(x, z + 1), vertex(x + 1, z + 1)});
        }
    }
    mesh.vertexCount = (n + 1) * (n + 1);
    mesh.indexCount = static_cast<int32_t>(mesh.indices.size());
    return mesh;
}

// Slopes of at most 0.375, so a height difference is at most 7 % longer than the distance.
float hills(float x, float z) { return 1.5f * std::sin(x * 0.2f) * std::cos(z * 0.15f); }
float flat(float, float) { return 5.0f; }

using Edge = std::pair<int32_t, int32_t>;

// How many triangles of `indices` use each edge, either way round.
std::map<Edge, int> edgeUses(const std::vector<int32_t>& indices)
{
    // Keying each edge with its smaller index first counts a and b together with b and a. An inner
    // edge then shows 2 uses and a border edge 1.
    std::map<Edge, int> uses;
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        for (int k = 0; k < 3; ++k) {
            const int32_t a = indices[t + k];
            const int32_t b = indices[t + (k + 1) % 3];
            ++uses[{std::min(a, b), std::max(a, b)}];
        }
    }
    return uses;
}

// Height of the level's surface over (x, z): the triangle that holds the point, interpolated.
std::optional<float> surfaceHeight(const Mesh& mesh, const std::vector<int32_t>& indices, float x, float z)
{
    const auto at = [&mesh](int32_t v) { return &mesh.positions[4 * static_cast<std::size_t>(v)]; };
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const float* a = at(indices[t]);
        const float* b = at(indices[t + 1]);
        const float* c = at(indices[t + 2]);
        // Solves for barycentric weights in the x-z plane. A triangle that projects to a line has
        // det near 0 and is skipped.
        const float det = (b[2] - c[2]) * (a[0] - c[0]) + (c[0] - b[0]) * (a[2] - c[2]);
        if (std::abs(det) < 1e-9f) continue;
        const float u = ((b[2] - c[2]) * (x - c[0]) + (c[0] - b[0]) * (z - c[2])) / det;
        const float v = ((c[2] - a[2]) * (x - c[0]) + (a[0] - c[0]) * (z - c[2])) / det;
        const float w = 1.0f - u - v;
        // The -1e-5 tolerance lets a point that lies exactly on a shared edge or corner count as
        // inside.
        if (u >= -1e-5f && v >= -1e-5f && w >= -1e-5f) return u * a[1] + v * b[1] + w * c[1];
    }
    return std::nullopt;
}

TEST(DetailLevels, EachLevelIsCoarserAndWithinItsErrorOfTheFullSurface)
{
    Mesh mesh = terrainChunk(32, hills);
    makeDetailLevels(mesh);
    ASSERT_GE(mesh.levels.size(), 2u);
    std::size_t triangles = mesh.indices.size();
    float error = 0.0f;
    for (const DetailLevel& level : mesh.levels) {
        // Each level may keep at most levelShrink times the indices of the level before, and its
        // error may not fall below the previous one.
        EXPECT_LE(static_cast<float>(level.indices.size()), levelShrink * static_cast<float>(triangles));
        EXPECT_GE(level.error, error);
        triangles = level.indices.size();
        error = level.error;
        // Every full vertex lies within the level's error of the level's surface, measured
        // upright.
        for (int32_t v = 0; v < mesh.vertexCount; ++v) {
            const float* p = &mesh.positions[4 * static_cast<std::size_t>(v)];
            const std::optional<float> y = surfaceHeight(mesh, level.indices, p[0], p[2]);
            ASSERT_TRUE(y.has_value()) << "a hole at " << p[0] << ", " << p[2];
            // Distance to the surface is measured upright, so the tolerance is 7 % wider than the
            // error; a hole fails the test above instead.
            EXPECT_LE(std::abs(*y - p[1]), level.error * 1.07f + 1e-4f) << "vertex " << v << " error " << level.error;
        }
    }
    // The coarsest level must keep fewer than a quarter of the full indices.
    EXPECT_LT(mesh.levels.back().indices.size(), mesh.indices.size() / 4);
}

TEST(DetailLevels, TheOpenEdgesStaySoNeighboursAtOtherLevelsMeetWithoutCracks)
{
    Mesh mesh = terrainChunk(16, hills);
    makeDetailLevels(mesh);
    ASSERT_FALSE(mesh.levels.empty());
    const std::map<Edge, int> full = edgeUses(mesh.indices);
    for (const DetailLevel& level : mesh.levels) {
        const std::map<Edge, int> coarse = edgeUses(level.indices);
        for (const auto& [edge, uses] : full) {
            // An edge used once lies on the chunk's border and must appear in every level. A
            // neighbour at any level then shares the same border edges.
            if (uses == 1) {
                EXPECT_EQ(coarse.count(edge), 1u) << "border edge " << edge.first << "-" << edge.second;
            }
        }
    }
}

TEST(DetailLevels, AFlatChunkFallsToItsBorderAndAMeshWithoutTrianglesGetsNone)
{
    Mesh plane = terrainChunk(8, flat);
    makeDetailLevels(plane);
    ASSERT_EQ(plane.levels.size(), 1u);  // the first level already keeps only what the border needs
    // A flat plane loses no height by simplifying, so its one level's error is near zero.
    EXPECT_LE(plane.levels[0].error, 1e-4f);
    Mesh empty;
    makeDetailLevels(empty);
    // A mesh with no indices gets no levels.
    EXPECT_TRUE(empty.levels.empty());
}

}  // namespace
