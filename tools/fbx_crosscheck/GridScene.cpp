// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridScene.h"

#include <cmath>
#include <string>

namespace {

// Each group node holds eight tiles.
constexpr int meshesPerGroup = 8;

fbx::OutputMesh gridMesh(int number, int cells)
{
    fbx::OutputMesh mesh;
    // A grid of `cells` cells per side has side² points; with cells = 2 that is 9 points and 8
    // triangles.
    const int side = cells + 1;
    for (int z = 0; z < side; ++z) {
        for (int x = 0; x < side; ++x) {
            const double height = std::sin(x * 0.7 + number) * std::cos(z * 0.3);
            mesh.points.push_back({x * 1.0, height, z * 1.0});
            mesh.normals.push_back({-height * 0.1, 1.0, 0.05 * number});
            mesh.uvs.push_back({x / static_cast<double>(cells), z / static_cast<double>(cells)});
        }
    }
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) {
            // Each cell becomes two triangles; for cells = 2 the first cell gives {0, 1, 4} and
            // {0, 4, 3}.
            const int corner = z * side + x;
            mesh.polygons.push_back({corner, corner + 1, corner + side + 1});
            mesh.polygons.push_back({corner, corner + side + 1, corner + side});
        }
    }
    for (const auto& polygon : mesh.polygons) {
        // Each corner's texture index is its point index, so the texture coordinates are read
        // through the points.
        mesh.uvIndex.insert(mesh.uvIndex.end(), polygon.begin(), polygon.end());
    }
    // Meshes 1, 4, 7 and so on switch to one normal per corner, where each corner of a triangle
    // adds 0, 0.01 or 0.02 to x.
    if (number % 3 == 1) {
        // Per-corner normals: each corner takes its point's normal tilted by the corner's place.
        std::vector<std::array<double, 3>> perCorner;
        for (const auto& polygon : mesh.polygons) {
            for (std::size_t k = 0; k < polygon.size(); ++k) {
                auto normal = mesh.normals[polygon[k]];
                normal[0] += 0.01 * k;
                perCorner.push_back(normal);
            }
        }
        mesh.normals = perCorner;
        mesh.normalMapping = fbx::Mapping::ByPolygonVertex;
    }
    // Only odd-numbered meshes get a colour; only their textures use terrain.png, and even ones
    // use strasse.png.
    if (number % 2 == 1) {
        mesh.color = std::array<double, 3>{0.1 * (number % 10), 0.5, 1.0};
    }
    fbx::OutputMaterial material;
    material.name = "Surface" + std::to_string(number);
    material.diffuse = {0.5, 0.01 * (number % 100), 0.25};
    material.shininessExponent = number % 50;
    material.texture = fbx::OutputTexture{number % 2 ? "gfx/terrain.png" : "gfx/strasse.png", 2.0, 0.5};
    mesh.material = material;
    return mesh;
}

} // namespace

fbx::OutputScene gridScene(int meshCount, int cellsPerSide)
{
    fbx::OutputScene scene;
    for (int number = 0; number < meshCount; ++number) {
        // Number 0 always opens a group, so back() below always has a node to add to; tiles 8 to
        // 15 go into Group1, placed at x = 40.
        if (number % meshesPerGroup == 0) {
            const double group = number / meshesPerGroup;
            scene.nodes.push_back({"Group" + std::to_string(number / meshesPerGroup),
                                   {group * 40.0, 0.0, -group},
                                   {0.0, group * 15.0, 5.0},
                                   {1.5, 1.5, 1.5},
                                   std::nullopt,
                                   {}});
        }
        // The turn wraps at 360; tile 10 turns 370 % 360 = 10 degrees.
        const double turn = (number * 37) % 360;
        scene.nodes.back().children.push_back({"Tile" + std::to_string(number),
                                               {number * 2.0, 1.0, number * -0.5},
                                               {turn, turn / 2, -turn / 3},
                                               {1.0, 0.5 + number % 3, 2.0},
                                               gridMesh(number, cellsPerSide),
                                               {}});
    }
    return scene;
}
