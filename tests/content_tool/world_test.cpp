// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <set>
#include "GeneratedWorld.h"

namespace {

// For an untextured mesh this returns a function-local static empty string, so the returned
// reference stays valid after the call. Textured meshes index the content table's name list by
// textureIndex.
const std::string& textureOf(const Mesh& mesh)
{
    static const std::string none;
    return mesh.textured ? content().table.names[mesh.textureIndex] : none;
}

// This is a substring test on the texture name. An untextured mesh yields the empty string, so it
// matches no non-empty word.
bool named(const Mesh& mesh, const char* word) { return textureOf(mesh).find(word) != std::string::npos; }

TEST(GeneratedWorld, HasTheNumberedMeshesTheGameExpects)
{
    const Model& world = content().world;
    ASSERT_TRUE(content().imported);
    // The exact count is asserted, which stops the test, before meshes are indexed by fixed
    // numbers below. A shorter model therefore fails here instead of being read out of range.
    ASSERT_EQ(world.count, 1709);
    long triangles = 0;
    for (int i = 0; i < world.count; ++i) {
        EXPECT_GT(world.meshes[i].indexCount, 0) << "mesh " << i << " is empty";
        // Only whole triangles count: integer division turns, for example, 9 indices into 3
        // triangles.
        triangles += world.meshes[i].indexCount / 3;
    }
    EXPECT_LE(triangles, 250000);
    EXPECT_TRUE(named(world.meshes[roadMesh], "strasse"));
    // Twenty meshes, 1623 to 1642 inclusive, must not carry the water marker word.
    for (int i = 1623; i <= 1642; ++i) {
        EXPECT_FALSE(named(world.meshes[i], "wasser")) << "collision mesh " << i << " would not be drawn";
    }
    // Textures: the table's first entry is the dial placeholder.
    EXPECT_LE(content().table.count - 1, 120);
    // The printed texture count also leaves out the placeholder entry.
    std::printf("world: %d meshes, %ld triangles, %d model textures\n", world.count, triangles,
                content().table.count - 1);
}

TEST(GeneratedWorld, GroundAndWaterCarryTheirMarkerWords)
{
    const Model& world = content().world;
    std::set<std::string> words;
    // These sentinels lie outside any real height, so the first water vertex replaces both.
    float waterLow = 1e9f, waterHigh = -1e9f;
    for (int i = 0; i < world.count; ++i) {
        const Mesh& m = world.meshes[i];
        for (const char* word : {"terrain", "strasse", "wasser"})
            if (named(m, word)) words.insert(word);
        if (!named(m, "wasser")) continue;
        for (int v = 0; v < m.vertexCount; ++v) {
            // Positions take four floats per vertex, with x, y and z at offsets 0, 1 and 2. v is
            // widened before the multiplication so the offset is computed in size_t.
            const float* p = &m.positions[4 * static_cast<std::size_t>(v)];
            // Water vertices must stay inside a square 756 units wide in both x and z.
            EXPECT_GE(p[0], 3029.0f);
            EXPECT_LE(p[0], 3785.0f);
            EXPECT_GE(p[2], 629.0f);
            EXPECT_LE(p[2], 1385.0f);
            waterLow = std::min(waterLow, p[1]);
            waterHigh = std::max(waterHigh, p[1]);
        }
    }
    EXPECT_EQ(words, (std::set<std::string>{"terrain", "strasse", "wasser"}));
    // The lowest and highest water heights are both within 0.01 of -875, so every water vertex
    // lies on one flat level.
    EXPECT_NEAR(waterLow, -875.0f, 0.01f);
    EXPECT_NEAR(waterHigh, -875.0f, 0.01f);
}

TEST(GeneratedWorld, RoadRunsStraightAlongMinusXFromTheStart)
{
    const Mesh& road = content().world.meshes[roadMesh];
    // There are eleven stations from x = 3990 down to 3790 in steps of 20, each probed at three z
    // offsets, 33 probes in all.
    for (float x = 3990.0f; x >= 3790.0f; x -= 20.0f) {
        for (float z : {-6.0f, 0.0f, 6.0f}) {
            const std::optional<float> y = surfaceHeight(road, x, z);
            ASSERT_TRUE(y) << "no road under " << x << ", " << z;
            EXPECT_NEAR(*y, 33.15f, 0.1f) << "at " << x << ", " << z;
        }
    }
}

// Every triangle of the road is reachable from every other over shared vertices.
TEST(GeneratedWorld, RoadIsOneConnectedSurface)
{
    const Mesh& road = content().world.meshes[roadMesh];
    // Union-find over vertex indices: iota makes every vertex its own set to begin with.
    std::vector<int> parent(static_cast<std::size_t>(road.vertexCount));
    std::iota(parent.begin(), parent.end(), 0);
    auto root = [&](int v) {
        while (parent[v] != v) v = parent[v] = parent[parent[v]];
        return v;
    };
    // The condition t + 2 < indexCount skips any trailing indices that do not make a whole
    // triangle.
    for (int t = 0; t + 2 < road.indexCount; t += 3) {
        // The second and third corners join the first corner's set, so triangles that share any
        // vertex end up in one set.
        parent[root(road.indices[t + 1])] = root(road.indices[t]);
        parent[root(road.indices[t + 2])] = root(road.indices[t]);
    }
    std::set<int> roots;
    // Exactly one root means every vertex was joined. A vertex used by no triangle would stay its
    // own root and fail the check.
    for (int v = 0; v < road.vertexCount; ++v) roots.insert(root(v));
    EXPECT_EQ(roots.size(), 1u);
}

} // namespace
