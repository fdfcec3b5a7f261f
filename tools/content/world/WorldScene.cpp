// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/WorldScene.h"

#include <cstdio>
#include <stdexcept>
#include <utility>

namespace world {

namespace {

// Averages the part's points; an empty part returns the unscaled sum instead of dividing by zero.
Vec3 centreOf(const MeshPart& part)
{
    Vec3 sum;
    for (const Vec3& p : part.points) sum = sum + p;
    return part.points.empty() ? sum : sum * (1.0 / static_cast<double>(part.points.size()));
}

// Returns the index of the unskipped part with the fewest triangles, or parts.size() when every
// part is skipped; the strict comparison lets the lower index win a tie.
std::size_t smallest(const std::vector<MeshPart>& parts, const std::vector<bool>& skip)
{
    std::size_t best = parts.size();
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (!skip[i] && (best == parts.size() || parts[i].triangleCount() < parts[best].triangleCount())) best = i;
    return best;
}

// Merges one small part into its nearest partner of the same look; false when none has one.
bool mergeOnce(std::vector<MeshPart>& parts)
{
    // A skipped part is one already found to have no partner of the same look; each try skips at
    // most one part, so every try before the last still finds an unskipped part.
    std::vector<bool> skip(parts.size(), false);
    for (std::size_t tries = 0; tries < parts.size(); ++tries) {
        const std::size_t s = smallest(parts, skip);
        const Vec3 c = centreOf(parts[s]);
        std::size_t partner = parts.size();
        double nearest = 0.0;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (i == s || !parts[i].sameLook(parts[s])) continue;
            const double d = length(centreOf(parts[i]) - c);
            // The first same-look candidate is always taken, and later ones replace it only when
            // their centre is strictly closer.
            if (partner == parts.size() || d < nearest) partner = i, nearest = d;
        }
        if (partner == parts.size()) {
            skip[s] = true;
            continue;
        }
        // Appending before erasing matters: erasing `s` shifts every later index down by one,
        // which would leave a larger `partner` pointing at the wrong part.
        parts[partner].append(parts[s]);
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(s));
        return true;
    }
    return false;
}

// The first of several equally large parts is the one split; 7 triangles become 3 and 4, and the
// second half goes right after the first, so the order of the other parts is kept.
void splitLargest(std::vector<MeshPart>& parts)
{
    std::size_t largest = 0;
    for (std::size_t i = 1; i < parts.size(); ++i)
        if (parts[i].triangleCount() > parts[largest].triangleCount()) largest = i;
    const MeshPart whole = std::move(parts[largest]);
    const std::size_t half = whole.triangleCount() / 2;
    if (half == 0) throw std::runtime_error("too few triangles to fill the world's meshes");
    parts[largest] = trianglesFrom(whole, 0, half);
    parts.insert(parts.begin() + static_cast<std::ptrdiff_t>(largest) + 1,
                 trianglesFrom(whole, half, whole.triangleCount()));
}

} // namespace

// Only one loop does any work: merging when there are too many parts, splitting when there are too
// few.
void fitPartCount(std::vector<MeshPart>& parts, std::size_t count)
{
    while (parts.size() > count)
        if (!mergeOnce(parts)) throw std::runtime_error("too many kinds of scenery for the world's meshes");
    while (parts.size() < count) splitLargest(parts);
}

std::vector<MeshPart> arrangeWorld(const Stage& stage, MeshPart road, std::vector<MeshPart> collision,
                                   std::vector<MeshPart> scenery)
{
    const int walls = collisionMeshCount(stage);
    if (collision.size() != static_cast<std::size_t>(walls)) throw std::logic_error("wrong number of collision parts");
    // The scenery fills every slot that is neither collision nor the single road mesh; with 100
    // collision parts it is fitted to 1709 - 100 - 1 = 1608.
    fitPartCount(scenery, static_cast<std::size_t>(worldMeshCount - walls - 1));
    std::vector<MeshPart> meshes;
    auto next = scenery.begin();
    // Each slot takes the road, the collision part at its offset from firstWallMesh, or the next
    // scenery part in order, so the scenery keeps its order around the fixed slots.
    for (int i = 0; i < worldMeshCount; ++i) {
        if (i == stage.roadMesh) {
            meshes.push_back(std::move(road));
        } else if (i >= stage.firstWallMesh && i <= stage.lastWallMesh) {
            meshes.push_back(std::move(collision[static_cast<std::size_t>(i - stage.firstWallMesh)]));
        } else {
            meshes.push_back(std::move(*next++));
        }
    }
    return meshes;
}

fbx::OutputScene sceneOf(const std::vector<MeshPart>& meshes, const std::string& textureFolder)
{
    fbx::OutputScene scene;
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        char name[32];
        // Zero-padded names run from mesh_0000 to mesh_1708 for a full world and fit easily in the
        // 32-byte buffer.
        std::snprintf(name, sizeof name, "mesh_%04zu", i);
        scene.nodes.push_back(toSceneNode(meshes[i], name, textureFolder));
    }
    return scene;
}

} // namespace world
