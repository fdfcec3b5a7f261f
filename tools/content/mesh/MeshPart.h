// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/fbx/OutputScene.h"
#include "mesh/Vec3.h"

namespace world {

// Phong colours of a part; the same defaults the game uses for a mesh without material.
struct Material {
    std::array<double, 3> ambient = {0.2, 0.2, 0.2};
    std::array<double, 3> diffuse = {0.8, 0.8, 0.8};
    std::array<double, 3> specular = {0.0, 0.0, 0.0};
    double shininess = 0.0;

    bool operator==(const Material&) const = default;
};

// One mesh being generated: triangles over vertices that carry a normal and a texture
// coordinate, with one material and at most one texture (named by its picture's stem).
struct MeshPart {
    std::string texture;
    Material material;
    std::vector<Vec3> points;
    std::vector<Vec3> normals;
    std::vector<std::array<double, 2>> uvs;
    std::vector<std::array<int, 3>> triangles;

    int addVertex(const Vec3& point, const Vec3& normal, double u = 0.0, double v = 0.0);
    // Turns the triangle so that its front (counter-clockwise) side faces its vertex normals.
    void addTriangle(int a, int b, int c);
    void addQuad(int a, int b, int c, int d);
    void append(const MeshPart& other);
    bool sameLook(const MeshPart& other) const { return texture == other.texture && material == other.material; }
    std::size_t triangleCount() const { return triangles.size(); }
};

// The part's triangles from `first` on, with only the vertices they use.
MeshPart trianglesFrom(const MeshPart& part, std::size_t first, std::size_t end);

// The scene node of a part. The texture is named `textureFolder` + stem + ".png". Coordinates
// of "strasse" and "terrain" textures are stored swapped, because the import swaps them back.
fbx::OutputNode toSceneNode(const MeshPart& part, const std::string& name, const std::string& textureFolder);

} // namespace world
