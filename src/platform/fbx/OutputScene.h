// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/fbx/Scene.h"

// A scene built in memory to be written out: nodes with their local
// transforms, meshes with one Phong material and at most one texture.
namespace fbx {

struct OutputTexture {
    std::string fileName; // written as both the file name and the relative file name
    double scaleU = 1.0;
    double scaleV = 1.0;
};

struct OutputMaterial {
    std::string name;
    std::array<double, 3> ambient = {0.2, 0.2, 0.2};
    std::array<double, 3> diffuse = {0.8, 0.8, 0.8};
    std::array<double, 3> specular = {0.0, 0.0, 0.0};
    double shininessExponent = 0.0;
    std::optional<OutputTexture> texture;
};

struct OutputMesh {
    std::vector<std::array<double, 3>> points;
    // Each polygon lists its corners as indices into points.
    std::vector<std::vector<int>> polygons;
    // ByControlPoint: one normal per point; ByPolygonVertex: one per corner in
    // polygon order. No normals are written when the list is empty.
    Mapping normalMapping = Mapping::ByControlPoint;
    std::vector<std::array<double, 3>> normals;
    // Texture coordinates and, per corner in polygon order, the index of the
    // corner's pair. No coordinates are written when uvs is empty.
    std::vector<std::array<double, 2>> uvs;
    std::vector<int> uvIndex;
    std::optional<std::array<double, 3>> color;
    std::optional<OutputMaterial> material;
};

struct OutputNode {
    std::string name;
    std::array<double, 3> translation = {0.0, 0.0, 0.0};
    // Degrees about x, then y, then z.
    std::array<double, 3> rotation = {0.0, 0.0, 0.0};
    std::array<double, 3> scaling = {1.0, 1.0, 1.0};
    std::optional<OutputMesh> mesh;
    std::vector<OutputNode> children;
};

struct OutputScene {
    // The root's children, in order.
    std::vector<OutputNode> nodes;
};

} // namespace fbx
