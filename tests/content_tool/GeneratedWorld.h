// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <IL/il.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "content/CarModel.h"
#include "content/Model.h"
#include "content/SceneImport.h"
#include "content/Stage.h"
#include "content/TextureTable.h"
#include "content_media/GeneratedData.h"
#include "harness/GlContext.h"
#include "race/CheckpointList.h"

// The content tool's world of a stage, the car, the flags and the stage's checkpoints as the
// game loads them, from the shared generated data folder.
struct LoadedContent {
    CarModel car;
    Model world, startFlag, finishFlag;
    TextureTable table;
    CheckpointList checkpoints;
    bool imported = false;
    std::string checkpointError;

    explicit LoadedContent(const Stage& stage)
    {
        useSharedGl();
        ilInit();
        const std::filesystem::path data = sharedData();
        const std::filesystem::path previous = std::filesystem::current_path();
        std::filesystem::current_path(data.parent_path() / "run");
        table.add("../bin/gfx/tacho.png", nullptr, 0, 0, 0);
        const StagePaths paths = stagePaths(stage);
        const std::string cache = (data.parent_path() / ("world-test-" + std::string(stage.name) + ".rdx")).string();
        imported = importScene(paths.worldScene, ModelKind::World, car, world, startFlag, finishFlag, table, cache) &&
                   importScene("../bin/gfx/models/auto2.fbx", ModelKind::Car, car, world, startFlag, finishFlag,
                               table, cache) &&
                   importScene("../bin/gfx/models/startflagge.fbx", ModelKind::StartFlag, car, world, startFlag,
                               finishFlag, table, cache) &&
                   importScene("../bin/gfx/models/zielflagge.fbx", ModelKind::FinishFlag, car, world, startFlag,
                               finishFlag, table, cache);
        checkpoints.load(checkpointError, paths.checkpoints);
        std::filesystem::current_path(previous);
    }
};

// Each stage's content, read once for the whole test program.
inline const LoadedContent& stageContent(const Stage& stage)
{
    static auto* loaded = new std::map<const Stage*, std::unique_ptr<const LoadedContent>>;  // kept for the whole run
    std::unique_ptr<const LoadedContent>& entry = (*loaded)[&stage];
    if (!entry) entry = std::make_unique<const LoadedContent>(stage);
    return *entry;
}

// The first stage's content.
inline const LoadedContent& content() { return stageContent(stages[0]); }

inline constexpr int roadMesh = 1707;

// Height of the mesh's surface straight below (x, z): the highest triangle there.
inline std::optional<float> surfaceHeight(const Mesh& mesh, float x, float z)
{
    std::optional<float> best;
    for (int t = 0; t + 2 < mesh.indexCount; t += 3) {
        const float* p[3];
        for (int k = 0; k < 3; ++k) p[k] = &mesh.positions[4 * static_cast<std::size_t>(mesh.indices[t + k])];
        const float d = (p[1][0] - p[0][0]) * (p[2][2] - p[0][2]) - (p[2][0] - p[0][0]) * (p[1][2] - p[0][2]);
        if (std::abs(d) < 1e-9f) continue;
        const float u = ((x - p[0][0]) * (p[2][2] - p[0][2]) - (p[2][0] - p[0][0]) * (z - p[0][2])) / d;
        const float v = ((p[1][0] - p[0][0]) * (z - p[0][2]) - (x - p[0][0]) * (p[1][2] - p[0][2])) / d;
        if (u < -1e-5f || v < -1e-5f || u + v > 1.0f + 1e-5f) continue;
        const float y = p[0][1] + u * (p[1][1] - p[0][1]) + v * (p[2][1] - p[0][1]);
        if (!best || y > *best) best = y;
    }
    return best;
}

struct CentrePoint {
    float x, y, z;
    float distance; // along the road from its start
};

// The road's centre line: the asphalt's middle vertices (across-coordinate 0.5) ordered by
// their along-coordinate, which is the distance along the road over 16.
inline std::vector<CentrePoint> centreLine(const Mesh& road)
{
    std::map<float, CentrePoint> byDistance;
    for (int v = 0; v < road.vertexCount; ++v) {
        if (std::abs(road.texCoords[2 * v] - 0.5f) > 1e-4f) continue;
        const float* p = &road.positions[4 * static_cast<std::size_t>(v)];
        const float along = road.texCoords[2 * v + 1];
        byDistance[along] = {p[0], p[1], p[2], along * 16.0f};
    }
    std::vector<CentrePoint> line;
    for (const auto& entry : byDistance) line.push_back(entry.second);
    return line;
}

// The centre-line point nearest to (x, z).
inline std::size_t nearestOnLine(const std::vector<CentrePoint>& line, float x, float z)
{
    std::size_t best = 0;
    auto d2 = [&](const CentrePoint& p) { return (p.x - x) * (p.x - x) + (p.z - z) * (p.z - z); };
    for (std::size_t i = 1; i < line.size(); ++i)
        if (d2(line[i]) < d2(line[best])) best = i;
    return best;
}
