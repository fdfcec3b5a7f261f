// SPDX-License-Identifier: GPL-3.0-or-later
#include "mesh/MeshPart.h"

#include <map>
#include <utility>

namespace world {

// Pushes to points, normals and uvs together, so the three stay the same length and one index
// addresses all; returns that index.
int MeshPart::addVertex(const Vec3& point, const Vec3& normal, double u, double v)
{
    points.push_back(point);
    normals.push_back(normal);
    uvs.push_back({u, v});
    return static_cast<int>(points.size()) - 1;
}

void MeshPart::addTriangle(int a, int b, int c)
{
    // The geometric normal of the counter-clockwise order is compared with the summed vertex
    // normals; a negative dot product swaps b and c to flip it.
    const Vec3 face = cross(points[b] - points[a], points[c] - points[a]);
    const Vec3 facing = normals[a] + normals[b] + normals[c];
    if (dot(face, facing) < 0.0) std::swap(b, c);
    triangles.push_back({a, b, c});
}

void MeshPart::addQuad(int a, int b, int c, int d)
{
    // Split along the a-c diagonal; addTriangle turns each half on its own.
    addTriangle(a, b, c);
    addTriangle(a, c, d);
}

void MeshPart::append(const MeshPart& other)
{
    // Indices from other are shifted by the vertices already here; its texture and material are
    // not taken over.
    const int offset = static_cast<int>(points.size());
    points.insert(points.end(), other.points.begin(), other.points.end());
    normals.insert(normals.end(), other.normals.begin(), other.normals.end());
    uvs.insert(uvs.end(), other.uvs.begin(), other.uvs.end());
    for (const auto& t : other.triangles) triangles.push_back({t[0] + offset, t[1] + offset, t[2] + offset});
}

MeshPart trianglesFrom(const MeshPart& part, std::size_t first, std::size_t end)
{
    MeshPart out;
    out.texture = part.texture;
    out.material = part.material;
    // Maps each old index to its new one, so a vertex shared by several chosen triangles is copied
    // once, in order of first use.
    std::map<int, int> renumbered;
    for (std::size_t t = first; t < end; ++t) {
        std::array<int, 3> corners{};
        for (int k = 0; k < 3; ++k) {
            const int old = part.triangles[t][k];
            auto [it, added] = renumbered.emplace(old, static_cast<int>(out.points.size()));
            if (added) out.addVertex(part.points[old], part.normals[old], part.uvs[old][0], part.uvs[old][1]);
            corners[k] = it->second;
        }
        out.triangles.push_back(corners);
    }
    return out;
}

fbx::OutputNode toSceneNode(const MeshPart& part, const std::string& name, const std::string& textureFolder)
{
    fbx::OutputMesh mesh;
    for (const Vec3& p : part.points) mesh.points.push_back({p.x, p.y, p.z});
    for (const Vec3& n : part.normals) mesh.normals.push_back({n.x, n.y, n.z});
    for (const auto& t : part.triangles) mesh.polygons.push_back({t[0], t[1], t[2]});
    fbx::OutputMaterial material;
    material.name = name + "_material";
    material.ambient = part.material.ambient;
    material.diffuse = part.material.diffuse;
    material.specular = part.material.specular;
    material.shininessExponent = part.material.shininess;
    // UVs and their index are written only for textured parts; each triangle's uv index equals its
    // vertex index because every vertex carries one uv.
    if (!part.texture.empty()) {
        const bool swapped = part.texture.find("strasse") != std::string::npos ||
                             part.texture.find("terrain") != std::string::npos;
        // The swap is decided by either substring appearing anywhere in the texture name.
        for (const auto& uv : part.uvs) mesh.uvs.push_back(swapped ? std::array{uv[1], uv[0]} : uv);
        for (const auto& t : part.triangles) mesh.uvIndex.insert(mesh.uvIndex.end(), t.begin(), t.end());
        material.texture = fbx::OutputTexture{textureFolder + part.texture + ".png"};
    }
    mesh.material = material;
    fbx::OutputNode node;
    node.name = name;
    node.mesh = std::move(mesh);
    return node;
}

} // namespace world
