// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/fbx/OutputScene.h"

// A scene built with the writer's types: a textured quad at the root, a null
// node with a nested coloured triangle, and an untextured mesh last.
inline fbx::OutputScene sampleScene()
{
    // Two triangles over four points in the y = 0 plane, each point with an upward normal.
    fbx::OutputMesh quad;
    quad.points = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
    quad.polygons = {{0, 1, 2}, {0, 2, 3}};
    quad.normals = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
    quad.uvs = {{0, 0}, {1, 0}, {1, 1}, {0.25, 0.5}};
    // There is one UV index per polygon corner, six for the two triangles, each pointing into the
    // four UVs. The fourth UV is reached only by the second triangle's last corner.
    quad.uvIndex = {0, 1, 2, 0, 2, 3};
    fbx::OutputMaterial road;
    road.name = "Road";
    road.ambient = {0.1, 0.2, 0.3};
    road.diffuse = {0.4, 0.5, 0.6};
    road.specular = {0.7, 0.8, 0.9};
    road.shininessExponent = 12.5;
    road.texture = fbx::OutputTexture{"textures/strasse.png", 2.0, 3.0};
    quad.material = road;

    fbx::OutputMesh triangle;
    triangle.points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    triangle.polygons = {{0, 1, 2}};
    // Normals are given per corner, three for the single triangle. The middle one is tilted but
    // still has unit length.
    triangle.normalMapping = fbx::Mapping::ByPolygonVertex;
    triangle.normals = {{0, 0, 1}, {0, 0.6, 0.8}, {0, 0, 1}};
    triangle.color = std::array<double, 3>{0.25, 0.5, 0.75};

    // A copy of the triangle without colour, so the scene also holds an uncoloured mesh.
    fbx::OutputMesh plain = triangle;
    plain.color.reset();

    fbx::OutputNode ground{"Ground", {5, 0, 0}, {0, 0, 0}, {1, 1, 1}, quad, {}};
    fbx::OutputNode flag{"Flag", {0, 1, 0}, {0, 90, 0}, {1, 1, 1}, triangle, {}};
    // Pole carries no mesh; it only parents Flag.
    fbx::OutputNode pole{"Pole", {0, 0, 2}, {0, 0, 90}, {2, 2, 2}, std::nullopt, {flag}};
    fbx::OutputNode rock{"Rock", {0, 0, 0}, {10, 20, 30}, {1, 0.5, 1}, plain, {}};
    return fbx::OutputScene{{ground, pole, rock}};
}
