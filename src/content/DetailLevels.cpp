// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/DetailLevels.h"
#include <algorithm>
#include <cmath>
#include "content/SurfaceDistance.h"
#include "platform/simplify.h"

void makeDetailLevels(Mesh& mesh)
{
    mesh.levels.clear();
    if (mesh.indices.empty() || mesh.indices.size() > 3 * mostLevelledTriangles) return;
    std::size_t fewest = mesh.indices.size();
    float error = finestLevelError;
    for (int step = 0; step < levelErrorSteps; ++step, error *= 2.0f) {
        platform::Simplified level = platform::simplifyWithin(mesh.positions.data(), mesh.vertexCount, mesh.indices, error);
        if (static_cast<float>(level.indices.size()) > levelShrink * static_cast<float>(fewest)) continue;
        fewest = level.indices.size();
        // The simplifier's own error is an estimate that can fall short; the measured distance
        // is taken where it is larger. The errors must rise with the levels, so a level found
        // closer than the one before is used no nearer than that one.
        const float measured = std::max(level.error, surfaceDistance(mesh, mesh.indices, level.indices));
        if (!std::isfinite(measured)) break;  // nothing left of the mesh: no coarser level can be used
        const float stated = mesh.levels.empty() ? measured : std::max(measured, mesh.levels.back().error);
        mesh.levels.push_back(DetailLevel{std::move(level.indices), stated});
    }
}

void makeDetailLevels(Model& world)
{
    for (Mesh& mesh : world.meshes) makeDetailLevels(mesh);
}
