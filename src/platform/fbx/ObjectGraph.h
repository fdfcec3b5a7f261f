// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/fbx/Record.h"

// The objects of a document by id, the connections between them in file order,
// and their properties with the defaults from the document's templates.
namespace fbx {

struct Object {
    std::int64_t id = 0;
    std::string kind;      // the record name: "Model", "Geometry", "Material", ...
    std::string name;      // without the class decoration of either format
    std::string className; // the third value: "Mesh", "Null", ""
    const Record* record = nullptr;
    const Record* properties = nullptr; // its own property block, or nullptr
    const Record* defaults = nullptr;   // its template's property block, or nullptr
};

class ObjectGraph {
public:
    // Indexes the document; throws FormatError for malformed objects or links.
    explicit ObjectGraph(const Record& document);

    // Objects of the given kind connected to the parent id (0 is the root), in file order.
    std::vector<const Object*> sources(std::int64_t parent, std::string_view kind) const;
    // The id of the first node (a "Model" object, or the root 0) the object is
    // connected to; a node has one parent, later links to nodes are ignored.
    std::optional<std::int64_t> parentNode(const Object& object) const;

    // The property named by the first link from child to parent ("" for an object-to-object link).
    std::string linkProperty(std::int64_t child, std::int64_t parent) const;

    // A property's record ("P": name, type, label, flags, values...) from the
    // object, else from its template, else nullptr.
    const Record* property(const Object& object, std::string_view name) const;
    double number(const Object& object, std::string_view name, double fallback) const;
    std::array<double, 3> vector(const Object& object, std::string_view name, std::array<double, 3> fallback) const;

    // Describes an object for error messages: kind 'name'.
    static std::string describe(const Object& object);

private:
    struct Link {
        std::int64_t child;
        std::int64_t parent;
        std::string property;
    };
    std::unordered_map<std::int64_t, Object> objects;
    std::vector<Link> links;
    std::unordered_map<std::int64_t, std::vector<std::size_t>> linksByParent;
    std::unordered_map<std::int64_t, std::vector<std::size_t>> linksByChild;
    // Property blocks of the templates by kind and then class, e.g. "Model" / "FbxNode".
    std::unordered_map<std::string, std::unordered_map<std::string, const Record*>> templates;

    void addTemplates(const Record& document);
    const Record* templateFor(const Record& object) const;

    void addObjects(const Record& document);
    void addLinks(const Record& document);
};

} // namespace fbx
