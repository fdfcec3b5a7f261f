// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/MeshImport.h"
#include <algorithm>
#include "content/ModelTexture.h"
#include "content/Welding.h"
#include "math/Matrix4.h"

namespace {

// A corner of a triangle: the polygon it came from and its place in the scene's corner list.
struct TriangleCorner {
    // The polygon's place in the order triangulate walks them; used for ByPolygon elements.
    int polygon;
    // The corner's index in polygonVertexIndex; used for ByPolygonVertex elements and for the uv
    // lookup.
    int32_t corner;
};

// A polygon's last corner stores its control point complemented, so a negative entry e stands for
// -e - 1; for example, -4 is control point 3.
int32_t controlPointOf(int32_t entry)
{
    return entry < 0 ? -entry - 1 : entry;
}

// Polygons of more than three corners become fans around their first corner; polygons
// of fewer than three corners give no triangle.
std::vector<TriangleCorner> triangulate(const fbx::Geometry& geometry)
{
    std::vector<TriangleCorner> corners;
    const auto& entries = geometry.polygonVertexIndex;
    int polygon = 0;
    for (std::size_t first = 0; first < entries.size(); ++polygon) {
        std::size_t last = first;
        while (last + 1 < entries.size() && entries[last] >= 0) ++last;
        // Fan triangles are (first, k, k + 1) for k from first + 1 to last - 1; for example, a
        // quad at entries 0 to 3 gives (0, 1, 2) and (0, 2, 3). With fewer than three corners
        // nothing is added, but the polygon counter still advances.
        for (std::size_t k = first + 1; k + 1 <= last; ++k) {
            for (std::size_t corner : {first, k, k + 1}) corners.push_back({polygon, static_cast<int32_t>(corner)});
        }
        // The next polygon starts just past the entry that closed this one.
        first = last + 1;
    }
    return corners;
}

// The element's value number for a corner, or -1 when it has none.
int64_t elementValue(const fbx::LayerElement& element, const TriangleCorner& at, int32_t controlPoint)
{
    int64_t item = 0;
    switch (element.mapping) {
    // With no mapping the corner has no value, and the caller leaves that part of the vertex
    // value-initialized.
    case fbx::Mapping::None: return -1;
    case fbx::Mapping::ByControlPoint: item = controlPoint; break;
    case fbx::Mapping::ByPolygonVertex: item = at.corner; break;
    case fbx::Mapping::ByPolygon: item = at.polygon; break;
    case fbx::Mapping::AllSame: item = 0; break;
    }
    // IndexToDirect looks the item up in the element's index array; otherwise the item itself is
    // the value number.
    if (element.reference == fbx::Reference::IndexToDirect) return element.index[static_cast<std::size_t>(item)];
    return item;
}

// The defaults are OpenGL's fixed-function material defaults, so a node without a Phong material
// is lit as if no material were set.
struct MaterialValues {
    std::array<float, 4> ambient{0.2f, 0.2f, 0.2f, 1.0f};
    std::array<float, 4> diffuse{0.8f, 0.8f, 0.8f, 1.0f};
    std::array<float, 4> specular{0.0f, 0.0f, 0.0f, 1.0f};
    float shininess = 0.0f;
};

// The material colours are RGB; alpha is fixed at 1.
std::array<float, 4> opaque(const std::array<double, 3>& rgb)
{
    return {static_cast<float>(rgb[0]), static_cast<float>(rgb[1]), static_cast<float>(rgb[2]), 1.0f};
}

// The last Phong material wins; without one the defaults stand.
MaterialValues materialOf(const fbx::Node& node)
{
    MaterialValues values;
    for (const fbx::Material& material : node.materials) {
        // Non-Phong materials are skipped entirely: they neither set nor reset any value.
        if (!material.phong) continue;
        values.ambient = opaque(material.ambient);
        values.diffuse = opaque(material.diffuse);
        values.specular = opaque(material.specular);
        values.shininess = static_cast<float>(material.shininessExponent);
    }
    return values;
}

struct TextureValues {
    bool textured = false;
    std::string name;
    std::vector<double> uvs;        // scaled pairs
    std::vector<int32_t> uvOfCorner;  // per triangle corner, index of its pair or -1
};

// Every texture of the node's materials scales the coordinates in turn; the last one
// names the picture. "strasse" and "terrain" pictures swap u and v.
TextureValues textureOf(const fbx::Node& node, const fbx::Geometry& geometry,
                        const std::vector<TriangleCorner>& corners)
{
    TextureValues values;
    // Starts from the raw uv pairs. Each texture rescales the already scaled values, so two
    // textures with scaleU 2 scale u by 4.
    values.uvs = geometry.uvs.values;
    for (const fbx::Material& material : node.materials) {
        for (const fbx::Texture& texture : material.textures) {
            const bool swapped = texture.fileName.find("strasse") != std::string::npos ||
                                 texture.fileName.find("terrain") != std::string::npos;
            // The test i + 1 < size leaves a trailing unpaired value as it is.
            for (std::size_t i = 0; i + 1 < values.uvs.size(); i += 2) {
                const double u = values.uvs[i], v = values.uvs[i + 1];
                values.uvs[i] = (swapped ? v : u) * texture.scaleU;
                values.uvs[i + 1] = (swapped ? u : v) * texture.scaleV;
            }
            values.name = texture.fileName;
            values.textured = true;
        }
    }
    // cornerUvIndex is indexed by the corner's place in polygonVertexIndex, so fan triangles that
    // share a polygon corner share its uv pair.
    for (const TriangleCorner& at : corners) values.uvOfCorner.push_back(geometry.cornerUvIndex[at.corner]);
    // Only the first corner is tested: if it has no uv pair, or there are no corners at all, the
    // mesh counts as untextured.
    if (values.uvOfCorner.empty() || values.uvOfCorner[0] == -1) values.textured = false;
    return values;
}

// Untextured corners keep texture coordinates (0, 0), so they weld on position and normal.
std::vector<CornerVertex> expandCorners(const fbx::Geometry& geometry, const std::vector<TriangleCorner>& corners,
                                        const TextureValues& texture, bool textured)
{
    // One vertex per triangle corner, with position in slots 0 to 2, normal in 3 to 5 and uv in 6
    // and 7, before welding merges equal ones.
    std::vector<CornerVertex> expanded(corners.size(), CornerVertex{});
    for (std::size_t i = 0; i < corners.size(); ++i) {
        CornerVertex& out = expanded[i];
        // The entry may be complemented as a polygon's last corner, so it is decoded before
        // indexing controlPoints, three doubles per point.
        const int32_t point = controlPointOf(geometry.polygonVertexIndex[corners[i].corner]);
        std::copy_n(&geometry.controlPoints[3 * static_cast<std::size_t>(point)], 3, out.begin());
        const int64_t normal = elementValue(geometry.normals, corners[i], point);
        // Normal values are read three doubles per value number; a corner without one keeps its
        // initial normal.
        if (normal >= 0) std::copy_n(&geometry.normals.values[3 * normal], 3, out.begin() + 3);
        const int32_t uv = texture.uvOfCorner[i];
        // `textured` is the mesh's final flag, which is false when the picture failed to load even
        // though texture.textured was true; all uvs then keep their initial value.
        if (textured && uv >= 0) std::copy_n(&texture.uvs[2 * static_cast<std::size_t>(uv)], 2, out.begin() + 6);
    }
    return expanded;
}

Matrix4 toMatrix(const std::array<double, 16>& transform)
{
    Matrix4 matrix;
    // Copies the 16 doubles into m in the same order, narrowing each to float.
    std::transform(transform.begin(), transform.end(), matrix.m, [](double v) { return static_cast<float>(v); });
    return matrix;
}

void storeVertices(const WeldedMesh& welded, const std::array<double, 16>& transform, Mesh& mesh)
{
    const Matrix4 matrix = toMatrix(transform);
    mesh.vertexCount = static_cast<int32_t>(welded.vertices.size());
    // Welding gives every vertex its own uv pair, so the texture-coordinate count equals the
    // vertex count.
    mesh.texCoordCount = mesh.vertexCount;
    mesh.positions.clear();
    mesh.normals.clear();
    mesh.texCoords.clear();
    for (const CornerVertex& vertex : welded.vertices) {
        Vector4 position(static_cast<float>(vertex[0]), static_cast<float>(vertex[1]), static_cast<float>(vertex[2]));
        // Positions leave here already moved by the node transform; normals are stored as read,
        // without it.
        matrix.transformPoint(position);
        mesh.positions.insert(mesh.positions.end(), {position.x, position.y, position.z, position.w});
        // The fourth float of each normal is 0.
        mesh.normals.insert(mesh.normals.end(), {static_cast<float>(vertex[3]), static_cast<float>(vertex[4]),
                                                 static_cast<float>(vertex[5]), 0.0f});
        mesh.texCoords.insert(mesh.texCoords.end(), {static_cast<float>(vertex[6]), static_cast<float>(vertex[7])});
    }
}

}  // namespace

void importMesh(const fbx::Scene& scene, const fbx::Node& node, bool dropTranslation, TextureTable& table,
                Mesh& mesh)
{
    // node.geometry indexes scene.geometries and is not range-checked here.
    const fbx::Geometry& geometry = scene.geometries[static_cast<std::size_t>(node.geometry)];
    const std::vector<TriangleCorner> corners = triangulate(geometry);
    const TextureValues texture = textureOf(node, geometry, corners);
    const MaterialValues material = materialOf(node);

    mesh.textured = texture.textured;
    mesh.textureIndex = 0;
    // loadModelTexture returns a negative entry for a picture it could not load, and the mesh then
    // falls back to untextured.
    if (mesh.textured) {
        mesh.textureIndex = loadModelTexture(table, texture.name);
        if (mesh.textureIndex < 0) {
            mesh.textured = false;
            mesh.textureIndex = 0;
        }
    }
    // Welding runs after the textured flag is final, so an untextured mesh merges corners that
    // differ only in uv.
    const WeldedMesh welded = weldCorners(expandCorners(geometry, corners, texture, mesh.textured));

    mesh.nodeTransform = node.geometryTransform;
    // Zeroing elements 12 to 14 (row 3, columns 0 to 2) drops the translation but keeps the rest
    // of the transform; the stored nodeTransform keeps this change.
    if (dropTranslation) std::fill_n(mesh.nodeTransform.begin() + 12, 3, 0.0);
    storeVertices(welded, mesh.nodeTransform, mesh);
    mesh.ambient = material.ambient;
    mesh.diffuse = material.diffuse;
    mesh.specular = material.specular;
    mesh.shininess = material.shininess;
    // cornerToVertex gives, for each triangle corner, the welded vertex it became, three per
    // triangle, so it serves as the triangle list unchanged.
    mesh.indices = welded.cornerToVertex;
    mesh.indexCount = static_cast<int32_t>(mesh.indices.size());
    mesh.cornerTexIndexCount = mesh.textured ? mesh.indexCount : 0;
    // Each welded vertex carries its own uv, so a corner's texture index equals its vertex index;
    // an untextured mesh gets an empty list.
    mesh.cornerTexIndices.assign(mesh.indices.begin(), mesh.indices.begin() + mesh.cornerTexIndexCount);
    // The colour comes from the geometry rather than the material, with alpha fixed at 1.
    mesh.color = {geometry.color[0], geometry.color[1], geometry.color[2], 1.0};
}
