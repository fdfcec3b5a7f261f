// SPDX-License-Identifier: GPL-3.0-or-later
#include "Comparison.h"

#include <algorithm>
#include <cmath>

namespace {

// Only the first 20 faults are kept as messages; the node, mesh and corner counts keep growing
// past that.
constexpr std::size_t faultLimit = 20;

// Assimp works in single precision: values agree within a relative tolerance
// measured against the given scale (at least 1).
bool near(double a, double b, double scale = 0.0)
{
    // For example, 1000 and 1000.05 agree because the allowance is 1e-4 × 1000 = 0.1, while values
    // below 1 need to agree within an absolute 1e-4.
    return std::fabs(a - b) <= 1e-4 * std::max({1.0, std::fabs(a), std::fabs(b), scale});
}

// The largest magnitude among a matrix's elements: the scale its rounding errors follow.
double largestElement(const std::array<double, 16>& ours, const aiMatrix4x4& theirs)
{
    // A transform's largest element sets the tolerance for all 16 elements, so a large translation
    // also allows its small rotation terms more error.
    double largest = 0.0;
    for (int i = 0; i < 16; ++i) {
        largest = std::max({largest, std::fabs(ours[i]), std::fabs(static_cast<double>(theirs[i / 4][i % 4]))});
    }
    return largest;
}

// Assimp keeps the text format's "Model::" prefix and the binary format's
// class suffix after a zero byte.
std::string plainName(const aiString& name)
{
    const std::string text = name.C_Str();
    // The prefix is stripped only at the very start; building the string from C_Str stops at the
    // first zero byte, which drops the binary format's class suffix.
    return text.rfind("Model::", 0) == 0 ? text.substr(7) : text;
}

// The value a layer element assigns to a polygon corner, or nullptr when it assigns none.
const double* layerValue(const fbx::LayerElement& element, std::size_t corner, std::size_t point,
                         std::size_t polygon, int components)
{
    // AllSame leaves item at 0, so every corner reads the first value.
    std::size_t item = 0;
    switch (element.mapping) {
    case fbx::Mapping::None: return nullptr;
    case fbx::Mapping::ByControlPoint: item = point; break;
    case fbx::Mapping::ByPolygonVertex: item = corner; break;
    case fbx::Mapping::ByPolygon: item = polygon; break;
    case fbx::Mapping::AllSame: break;
    }
    // Under IndexToDirect the chosen item is an entry in the index array, and a negative entry
    // means the corner gets no value.
    if (element.reference == fbx::Reference::IndexToDirect) {
        const std::int32_t index = element.index[item];
        if (index < 0) {
            return nullptr;
        }
        item = static_cast<std::size_t>(index);
    }
    // Returns the first of `components` consecutive values, for example values[3·item] for a
    // normal.
    return &element.values[item * components];
}

// Walks our node tree and Assimp's side by side from their roots, matching children by position
// and adding counts and fault messages to one report.
class Comparer {
public:
    Comparer(const fbx::Scene& ourScene, const aiScene& theirScene) : ours(ourScene), theirs(theirScene) {}

    ComparisonReport run()
    {
        const aiNode& root = *theirs.mRootNode;
        // The root's own transform starts the chain of global transforms.
        compareChildren(ours.rootChildren, root, root.mTransformation, "");
        return report;
    }

private:
    const fbx::Scene& ours;
    const aiScene& theirs;
    ComparisonReport report;

    void fault(const std::string& what)
    {
        if (report.faults.size() < faultLimit) {
            report.faults.push_back(what);
        }
    }

    void compareChildren(const std::vector<int>& ourChildren, const aiNode& node, const aiMatrix4x4& global,
                         const std::string& path)
    {
        if (ourChildren.size() != node.mNumChildren) {
            fault(path + ": " + std::to_string(ourChildren.size()) + " children, Assimp " +
                  std::to_string(node.mNumChildren));
        }
        // When the child counts differ, the fault is recorded and only the children both readings
        // share are compared, pairing them by position.
        const std::size_t common = std::min<std::size_t>(ourChildren.size(), node.mNumChildren);
        for (std::size_t i = 0; i < common; ++i) {
            const aiNode& child = *node.mChildren[i];
            // A child's global transform is its parent's global times its own local transform.
            compareNode(ours.nodes[ourChildren[i]], child, global * child.mTransformation, path);
        }
    }

    void compareNode(const fbx::Node& node, const aiNode& theirNode, const aiMatrix4x4& global,
                     const std::string& parentPath)
    {
        ++report.nodes;
        const std::string path = parentPath + "/" + node.name;
        if (plainName(theirNode.mName) != node.name) {
            fault(path + ": Assimp names the node '" + plainName(theirNode.mName) + "'");
        }
        // Assimp folds a mesh node's geometric transform into the node.
        const std::array<double, 16>& transform = node.isMesh ? node.geometryTransform : node.globalTransform;
        const double scale = largestElement(transform, global);
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) {
                // Our matrix is stored column by column, so element (r, c) is at 4·c + r, while
                // Assimp indexes it by row and then column.
                if (!near(transform[4 * c + r], global[r][c], scale)) {
                    fault(path + ": transform row " + std::to_string(r) + " column " + std::to_string(c) + " is " +
                          std::to_string(transform[4 * c + r]) + ", Assimp " +
                          std::to_string(global[r][c]));
                }
            }
        }
        // A match needs our mesh node and exactly one Assimp mesh; every other combination with a
        // mesh on either side is a fault.
        if (node.isMesh && theirNode.mNumMeshes == 1) {
            compareMesh(ours.geometries[node.geometry], *theirs.mMeshes[theirNode.mMeshes[0]], path);
        } else if (node.isMesh || theirNode.mNumMeshes != 0) {
            fault(path + ": " + (node.isMesh ? "one mesh" : "no mesh") + ", Assimp " +
                  std::to_string(theirNode.mNumMeshes));
        }
        compareChildren(node.children, theirNode, global, path);
    }

    void compareMesh(const fbx::Geometry& geometry, const aiMesh& mesh, const std::string& path)
    {
        ++report.meshes;
        // If the corner counts differ, corner indices no longer line up, so no per-corner value is
        // compared.
        if (geometry.cornerCount() != mesh.mNumVertices) {
            fault(path + ": " + std::to_string(geometry.cornerCount()) + " corners, Assimp " +
                  std::to_string(mesh.mNumVertices));
            return;
        }
        std::size_t polygon = 0;
        for (std::size_t corner = 0; corner < geometry.cornerCount(); ++corner) {
            const std::int32_t stored = geometry.polygonVertexIndex[corner];
            // A negative index marks a polygon's last corner and stores -(point) - 1; for example,
            // -5 means point 4.
            const std::size_t point = static_cast<std::size_t>(stored < 0 ? -stored - 1 : stored);
            const std::string where = path + " corner " + std::to_string(corner);
            const aiVector3D& position = mesh.mVertices[corner];
            compareValues(where + " position", &geometry.controlPoints[3 * point], {position.x, position.y, position.z},
                          3);
            const double* normal = layerValue(geometry.normals, corner, point, polygon, 3);
            if (normal != nullptr && mesh.HasNormals()) {
                const aiVector3D& n = mesh.mNormals[corner];
                compareValues(where + " normal", normal, {n.x, n.y, n.z}, 3);
            } else if ((normal != nullptr) != mesh.HasNormals()) {
                fault(where + ": normals present in only one reading");
            }
            const double* uv = layerValue(geometry.uvs, corner, point, polygon, 2);
            if (uv != nullptr && mesh.HasTextureCoords(0)) {
                const aiVector3D& t = mesh.mTextureCoords[0][corner];
                // Only the first two components are compared, so the padding zero never matters.
                compareValues(where + " uv", uv, {t.x, t.y, 0.0}, 2);
            } else if ((uv != nullptr) != mesh.HasTextureCoords(0)) {
                fault(where + ": texture coordinates present in only one reading");
            }
            // The polygon number advances only after a polygon's last corner, so ByPolygon lookups
            // read the polygon that the current corner belongs to.
            polygon += stored < 0;
            ++report.corners;
        }
    }

    void compareValues(const std::string& what, const double* ourValues, const std::array<double, 3>& theirValues,
                       int count)
    {
        for (int i = 0; i < count; ++i) {
            // No scale is given here, so the tolerance follows the size of the two values
            // themselves.
            if (!near(ourValues[i], theirValues[i])) {
                fault(what + "[" + std::to_string(i) + "] is " + std::to_string(ourValues[i]) + ", Assimp " +
                      std::to_string(theirValues[i]));
            }
        }
    }
};

} // namespace

ComparisonReport compareScenes(const fbx::Scene& ours, const aiScene& theirs)
{
    return Comparer(ours, theirs).run();
}
