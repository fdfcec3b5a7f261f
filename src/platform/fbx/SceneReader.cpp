// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fbx/SceneReader.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <new>
#include <unordered_map>

#include "platform/fbx/BinaryFormat.h"
#include "platform/fbx/FormatError.h"
#include "platform/fbx/GeometryRead.h"
#include "platform/fbx/NodeTransform.h"
#include "platform/fbx/ObjectGraph.h"
#include "platform/fbx/TextFormat.h"

namespace fbx {

namespace {

// Bounds the recursion of addNode and addChildren, so however deeply the connections nest, reading
// stops with a FormatError at depth 256.
constexpr int maxNodeDepth = 256;

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    // Only the characters of a are lowercased, so b must be passed in lowercase; the four-iterator
    // form also requires equal lengths, e.g. "Phong" and "PHONG" both match "phong", "phongs" does
    // not.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) == y; });
}

std::string childText(const Record& record, const char* name)
{
    const Record* child = record.child(name);
    // Gives "" when the child is missing, has no values, or its first value is neither 'S' nor
    // 'R'.
    return child != nullptr && !child->values.empty() && child->values[0].isText() ? child->values[0].text : "";
}

// Text files carry their version only in the header record.
void checkTextVersion(const Record& document)
{
    const Record* header = document.child("FBXHeaderExtension");
    const Record* version = header == nullptr ? nullptr : header->child("FBXVersion");
    // A missing header or version, or a non-integer version, passes unchecked; only an integer
    // outside [7000, 8000) is refused, e.g. 7400 is accepted and 6100 is not.
    if (version != nullptr && !version->values.empty() && version->values[0].isInteger() &&
        (version->values[0].integer < 7000 || version->values[0].integer >= 8000)) {
        throw FormatError("file version " + std::to_string(version->values[0].integer) +
                          " is not supported (7.x only)");
    }
}

class SceneBuilder {
public:
    SceneBuilder(const Record& document, std::vector<std::string>& notesOut) : graph(document), notes(notesOut) {}

    Scene build()
    {
        // Id 0 stands for the root, whose transform is the identity, at depth 0.
        scene.rootChildren = addChildren(0, identityMatrix(), 0);
        return std::move(scene);
    }

private:
    ObjectGraph graph;
    std::vector<std::string>& notes;
    Scene scene;
    std::unordered_map<std::int64_t, int> geometryIndex;

    std::vector<int> addChildren(std::int64_t parent, const Matrix& parentTransform, int depth)
    {
        std::vector<int> children;
        for (const Object* model : graph.sources(parent, "Model")) {
            // A model may be connected to several objects; this keeps it only under the parent
            // that parentNode names, so each model is added once.
            if (graph.parentNode(*model) == parent) {
                children.push_back(addNode(*model, parentTransform, depth));
            }
        }
        return children;
    }

    int addNode(const Object& model, const Matrix& parentTransform, int depth)
    {
        if (depth >= maxNodeDepth) {
            throw FormatError("nodes nested deeper than " + std::to_string(maxNodeDepth));
        }
        // The index is taken before the push because the recursive calls below append more nodes;
        // this keeps parents ahead of their children.
        const int index = static_cast<int>(scene.nodes.size());
        Node node;
        node.name = model.name;
        node.globalTransform = multiply(parentTransform, localTransform(graph, model));
        node.geometryTransform = multiply(node.globalTransform, geometricTransform(graph, model));
        node.geometry = geometryOf(model);
        node.isMesh = node.geometry >= 0;
        for (const Object* material : graph.sources(model.id, "Material")) {
            node.materials.push_back(readMaterial(*material));
        }
        // The transform is copied before node is moved, and children are stored through the index
        // afterwards, since the recursion may reallocate scene.nodes and invalidate any reference
        // into it.
        const Matrix global = node.globalTransform;
        scene.nodes.push_back(std::move(node));
        std::vector<int> children = addChildren(model.id, global, depth + 1);
        scene.nodes[index].children = std::move(children);
        return index;
    }

    // The first mesh geometry attached to the node, read once however many nodes share it.
    int geometryOf(const Object& model)
    {
        for (const Object* geometry : graph.sources(model.id, "Geometry")) {
            if (geometry->className != "Mesh") {
                continue;
            }
            // Proposes the next free slot; when the id was already present, added is false and the
            // existing index is returned, so a shared geometry is read only once.
            const auto [entry, added] = geometryIndex.emplace(geometry->id, static_cast<int>(scene.geometries.size()));
            if (added) {
                scene.geometries.push_back(readGeometry(graph, *geometry, notes));
            }
            return entry->second;
        }
        return -1;
    }

    Material readMaterial(const Object& object) const
    {
        Material material;
        material.name = object.name;
        material.shadingModel = childText(*object.record, "ShadingModel");
        material.phong = equalsIgnoringCase(material.shadingModel, "phong");
        // Each lookup receives the current default as its fallback, so a property absent from the
        // object keeps that default.
        material.ambient = graph.vector(object, "AmbientColor", material.ambient);
        material.diffuse = graph.vector(object, "DiffuseColor", material.diffuse);
        material.specular = graph.vector(object, "SpecularColor", material.specular);
        material.shininessExponent = graph.number(object, "ShininessExponent", material.shininessExponent);
        for (const Object* texture : graph.sources(object.id, "Texture")) {
            // Only x and y of the three-component Scaling are kept; the channel comes from the
            // property named on the texture-to-material connection.
            const auto scale = graph.vector(*texture, "Scaling", {1.0, 1.0, 1.0});
            material.textures.push_back({childText(*texture->record, "FileName"), scale[0], scale[1],
                                         graph.linkProperty(texture->id, object.id)});
        }
        return material;
    }
};

bool readWholeFile(const std::string& path, std::string& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    char buffer[65536];
    std::size_t count;
    // Reads in 64 KiB chunks until fread returns 0; ferror then tells a read fault apart from end
    // of file, and bytes keeps whatever was appended.
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        bytes.append(buffer, count);
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return !failed;
}

Scene readScene(std::string_view bytes, std::vector<std::string>& notes)
{
    const bool binary = isBinary(bytes);
    // isBinary picks the parser; both yield the same Record tree, whose top-level records are the
    // document's children.
    const Record document = binary ? parseBinary(bytes) : parseText(bytes);
    if (document.children.empty()) {
        throw FormatError("holds no records");
    }
    // The version check here applies only to text documents.
    if (!binary) {
        checkTextVersion(document);
    }
    return SceneBuilder(document, notes).build();
}

} // namespace

LoadResult loadBytes(std::string_view bytes, const std::string& sourceName)
{
    LoadResult result;
    try {
        std::vector<std::string> notes;
        // A FormatError or bad_alloc thrown here skips the note loop, so notes are reported only
        // on success and the scene is left default-constructed on error.
        result.scene = readScene(bytes, notes);
        for (const std::string& note : notes) {
            result.notes.push_back(sourceName + ": " + note);
        }
    } catch (const FormatError& error) {
        result.error = sourceName + ": " + error.what();
    } catch (const std::bad_alloc&) {
        result.error = sourceName + ": too large to read into memory";
    }
    return result;
}

LoadResult loadFile(const std::string& path)
{
    std::string bytes;
    // A file that cannot be opened or read gives an error without any parsing.
    if (!readWholeFile(path, bytes)) {
        LoadResult result;
        result.error = path + ": cannot be read";
        return result;
    }
    return loadBytes(bytes, path);
}

} // namespace fbx
