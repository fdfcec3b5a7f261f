// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <vector>
#include "math/BoundingBox.h"

// A coarser triangle list of a mesh over the mesh's own vertices, for drawing it far off.
struct DetailLevel {
    std::vector<int32_t> indices;  // three per triangle, each in [0, vertexCount)
    float error = 0.0f;            // how far its surface strays from the full mesh, in world units
};

// One drawable part of a model. The arrays are laid out for OpenGL vertex arrays and
// buffer objects as they stand: positions and normals 4 floats per vertex (16-byte
// stride), texture coordinates 2 floats per pair, 32-bit triangle-list indices.
// The counts are kept beside the arrays; the loaders keep both in step.
struct Mesh {
    std::vector<float> positions;  // x, y, z, w per vertex; w is 1
    std::vector<float> normals;    // x, y, z and an unused fourth float per vertex
    std::vector<float> texCoords;  // s, t per pair
    int32_t vertexCount = 0;
    std::vector<int32_t> indices;  // three per triangle, each in [0, vertexCount)
    int32_t indexCount = 0;
    int32_t texCoordCount = 0;
    int32_t textureIndex = 0;  // TextureTable entry; meaningful only when textured
    bool textured = false;
    // Material colours, RGBA, each passed as it stands to the GL material calls.
    std::array<float, 4> ambient{};
    std::array<float, 4> diffuse{};
    std::array<float, 4> specular{};
    float shininess = 0.0f;
    std::vector<int32_t> cornerTexIndices;  // per triangle corner: index into texCoords
    int32_t cornerTexIndexCount = 0;
    // Coarser triangle lists, each with fewer triangles and a larger error than the one before;
    // their corners take the texture coordinates of their vertices.
    std::vector<DetailLevel> levels;
    uint32_t positionBuffer = 0;
    uint32_t texCoordBuffer = 0;
    uint32_t normalBuffer = 0;
    // The scene node's global transform applied to positions, row r column c at [4r + c].
    std::array<double, 16> nodeTransform{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    BoundingBox bounds;
    std::array<double, 4> color{1.0, 1.0, 1.0, 1.0};  // red, green, blue, alpha

    // Deep copy of the geometry, material and texture reference of `source`; the target
    // keeps its own node transform, bounds and buffer names.
    void copyFrom(const Mesh& source);
};
