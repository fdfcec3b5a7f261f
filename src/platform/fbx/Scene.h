// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A scene as read from a file: the nodes below the root with their transforms,
// mesh geometry, materials and textures. Everything is checked on reading, so
// every index below is within its array.
namespace fbx {

// How the entries of a layer element are assigned.
enum class Mapping {
    None,            // the element is absent
    ByControlPoint,  // one entry per control point
    ByPolygonVertex, // one entry per polygon corner
    ByPolygon,       // one entry per polygon
    AllSame,         // one entry for the whole mesh
};

// Whether entries are the values themselves or indices into them.
enum class Reference {
    Direct,        // entry i is value i
    IndexToDirect, // entry i is value index[i]
};

// A layer element of layer 0: normals (3 doubles per value) or texture
// coordinates (2 doubles per value).
struct LayerElement {
    Mapping mapping = Mapping::None;
    Reference reference = Reference::Direct;
    std::vector<double> values;
    // Only for IndexToDirect: one entry per mapped item, each a value index
    // (for texture coordinates also -1, "no coordinates").
    std::vector<std::int32_t> index;
};

struct Geometry {
    // x, y, z per control point.
    std::vector<double> controlPoints;
    // Control-point index of every polygon corner in polygon order; the last
    // corner of each polygon is stored as -(index + 1), as in the file.
    std::vector<std::int32_t> polygonVertexIndex;
    LayerElement normals;
    LayerElement uvs;
    // Texture-coordinate index of every polygon corner: the UV index entry when
    // the coordinates are mapped by polygon vertex through an index array,
    // otherwise -1.
    std::vector<std::int32_t> cornerUvIndex;
    // The geometry's own "Color" property (red, green, blue), if it has one.
    bool hasColor = false;
    std::array<double, 3> color = {0.0, 0.0, 0.0};

    std::size_t controlPointCount() const { return controlPoints.size() / 3; }
    std::size_t cornerCount() const { return polygonVertexIndex.size(); }
};

struct Texture {
    std::string fileName; // the "FileName" text, not the relative file name
    double scaleU = 1.0;  // "Scaling" x
    double scaleV = 1.0;  // "Scaling" y
    // The material property the texture is linked to, e.g. "DiffuseColor"; empty
    // when it is linked to the material as a whole.
    std::string channel;
};

// A surface material with its values as stored (not multiplied by factors).
// Values missing from the object come from the file's property templates,
// else from the usual defaults.
struct Material {
    std::string name;
    std::string shadingModel; // as stored, e.g. "phong" or "Phong"
    bool phong = false;       // shadingModel is "phong" in any letter case
    std::array<double, 3> ambient = {0.2, 0.2, 0.2};
    std::array<double, 3> diffuse = {0.8, 0.8, 0.8};
    std::array<double, 3> specular = {0.2, 0.2, 0.2};
    double shininessExponent = 20.0;
    // Textures connected to the material, in file order.
    std::vector<Texture> textures;
};

struct Node {
    std::string name;
    // True when a mesh geometry is attached; geometry then indexes Scene::geometries.
    bool isMesh = false;
    int geometry = -1;
    // Global transform at time 0: maps the node's points into scene space.
    // Column-major, translation in elements 12 to 14 (the same sixteen numbers
    // as a row-vector matrix with its translation in the fourth row).
    std::array<double, 16> globalTransform = {};
    // Maps the geometry's points into scene space: globalTransform times the node's
    // geometric translation, rotation and scaling, which move its geometry only and
    // are not inherited by its children.
    std::array<double, 16> geometryTransform = {};
    // Materials connected to the node, in file order.
    std::vector<Material> materials;
    // Indices into Scene::nodes, in file order.
    std::vector<int> children;
};

struct Scene {
    // Every node reachable from the root, parents before their children.
    std::vector<Node> nodes;
    // Shared by every node that uses them.
    std::vector<Geometry> geometries;
    // The root's direct children, in file order (indices into nodes).
    std::vector<int> rootChildren;
};

} // namespace fbx
