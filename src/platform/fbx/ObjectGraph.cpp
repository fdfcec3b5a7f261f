// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fbx/ObjectGraph.h"

#include "platform/fbx/FormatError.h"

namespace fbx {

namespace {

// Binary files decorate names as "name\0\1Class", text files as "Class::name".
std::string plainName(const std::string& stored)
{
    // The separator contains a NUL, so it must be given with an explicit length. "Cube\0\1Model"
    // and "Model::Cube" both yield "Cube", and a name with neither separator is returned
    // unchanged. The binary form is checked first.
    const std::size_t binarySeparator = stored.find(std::string_view("\0\1", 2));
    if (binarySeparator != std::string::npos) {
        return stored.substr(0, binarySeparator);
    }
    const std::size_t textSeparator = stored.find("::");
    return textSeparator == std::string::npos ? stored : stored.substr(textSeparator + 2);
}

std::int64_t idOf(const Value& value, const std::string& what)
{
    if (!value.isInteger()) {
        throw FormatError(what + " has an id that is not an integer");
    }
    return value.integer;
}

} // namespace

ObjectGraph::ObjectGraph(const Record& document)
{
    // Templates must exist before objects, because addObjects looks each one up. Links come last
    // and do not require their ids to name objects.
    addTemplates(document);
    addObjects(document);
    addLinks(document);
}

void ObjectGraph::addTemplates(const Record& document)
{
    const Record* definitions = document.child("Definitions");
    if (definitions == nullptr) {
        return;
    }
    for (const Record& type : definitions->children) {
        if (type.name != "ObjectType" || type.values.empty() || !type.values[0].isText()) {
            continue;
        }
        for (const Record& candidate : type.children) {
            const Record* block = candidate.child("Properties70");
            if (candidate.name == "PropertyTemplate" && !candidate.values.empty() && candidate.values[0].isText() &&
                block != nullptr) {
                // Templates are keyed by ObjectType text and then class name; emplace keeps the
                // first block when a class name repeats.
                templates[type.values[0].text].emplace(candidate.values[0].text, block);
            }
        }
    }
}

// Materials take the template of their shading model; other kinds have one template.
const Record* ObjectGraph::templateFor(const Record& object) const
{
    const auto kind = templates.find(object.name);
    if (kind == templates.end() || kind->second.empty()) {
        return nullptr;
    }
    if (object.name != "Material") {
        // Other kinds take the first template the map yields, which is the only one when the type
        // declares a single class.
        return kind->second.begin()->second;
    }
    const Record* shading = object.child("ShadingModel");
    const bool lambert = shading != nullptr && !shading->values.empty() && shading->values[0].isText() &&
                         (shading->values[0].text == "lambert" || shading->values[0].text == "Lambert");
    // A missing or non-Lambert shading model picks the Phong template. If the chosen class has no
    // template, the object has no defaults.
    const auto found = kind->second.find(lambert ? "FbxSurfaceLambert" : "FbxSurfacePhong");
    return found == kind->second.end() ? nullptr : found->second;
}

void ObjectGraph::addObjects(const Record& document)
{
    const Record* section = document.child("Objects");
    if (section == nullptr) {
        return;
    }
    for (const Record& record : section->children) {
        // Value 0 is the id and value 1 the decorated name; a third text value, if present, is the
        // class.
        if (record.values.size() < 2 || !record.values[1].isText()) {
            throw FormatError("object record '" + record.name + "' lacks its id and name");
        }
        Object object;
        object.id = idOf(record.values[0], "object '" + record.name + "'");
        object.kind = record.name;
        object.name = plainName(record.values[1].text);
        if (record.values.size() > 2 && record.values[2].isText()) {
            object.className = record.values[2].text;
        }
        object.record = &record;
        object.properties = record.child("Properties70");
        object.defaults = templateFor(record);
        // Id 0 is reserved for the root, and a repeated id throws. The map owns the objects; the
        // pointers that sources returns point into it.
        if (object.id == 0 || !objects.emplace(object.id, object).second) {
            throw FormatError(describe(object) + " has id " + std::to_string(object.id) +
                              " which is the root's or another object's");
        }
    }
}

void ObjectGraph::addLinks(const Record& document)
{
    const Record* section = document.child("Connections");
    if (section == nullptr) {
        return;
    }
    for (const Record& record : section->children) {
        if (record.name != "C") {
            // Only "C" records are read. Values 1 and 2 are the child and parent ids, and an
            // optional text fourth value names a property.
            continue;
        }
        if (record.values.size() < 3) {
            throw FormatError("a connection has fewer than three values");
        }
        Link link{idOf(record.values[1], "a connection"), idOf(record.values[2], "a connection"), ""};
        if (record.values.size() > 3 && record.values[3].isText()) {
            link.property = record.values[3].text;
        }
        // The index is recorded before the push, so links.size() is the new link's position.
        linksByParent[link.parent].push_back(links.size());
        linksByChild[link.child].push_back(links.size());
        links.push_back(std::move(link));
    }
}

std::vector<const Object*> ObjectGraph::sources(std::int64_t parent, std::string_view kind) const
{
    std::vector<const Object*> found;
    const auto list = linksByParent.find(parent);
    if (list == linksByParent.end()) {
        return found;
    }
    for (std::size_t index : list->second) {
        const auto object = objects.find(links[index].child);
        // Links whose child id has no object, or an object of another kind, are skipped.
        if (object != objects.end() && object->second.kind == kind) {
            found.push_back(&object->second);
        }
    }
    return found;
}

std::optional<std::int64_t> ObjectGraph::parentNode(const Object& object) const
{
    const auto list = linksByChild.find(object.id);
    if (list == linksByChild.end()) {
        return std::nullopt;
    }
    for (std::size_t index : list->second) {
        const std::int64_t parent = links[index].parent;
        const auto found = objects.find(parent);
        // The root 0 is accepted even though no object carries that id. Links to parents that are
        // not Model objects are passed over, and a later Model link is still taken.
        if (parent == 0 || (found != objects.end() && found->second.kind == "Model")) {
            return parent;
        }
    }
    return std::nullopt;
}

std::string ObjectGraph::linkProperty(std::int64_t child, std::int64_t parent) const
{
    const auto list = linksByChild.find(child);
    if (list != linksByChild.end()) {
        for (std::size_t index : list->second) {
            // Only the first link between the pair counts. A missing link and a link without a
            // property both give "".
            if (links[index].parent == parent) {
                return links[index].property;
            }
        }
    }
    return "";
}

const Record* ObjectGraph::property(const Object& object, std::string_view name) const
{
    // The object's own block is searched first, so its entries override the template's.
    for (const Record* block : {object.properties, object.defaults}) {
        if (block == nullptr) {
            continue;
        }
        for (const Record& entry : block->children) {
            if (entry.name == "P" && !entry.values.empty() && entry.values[0].isText() &&
                entry.values[0].text == name) {
                return &entry;
            }
        }
    }
    return nullptr;
}

double ObjectGraph::number(const Object& object, std::string_view name, double fallback) const
{
    const Record* entry = property(object, name);
    if (entry == nullptr) {
        return fallback;
    }
    // Values 0 to 3 are name, type, label and flags, so the number sits at index 4.
    if (entry->values.size() < 5 || !entry->values[4].isNumber()) {
        throw FormatError(describe(object) + ": property " + std::string(name) + " is not a number");
    }
    return entry->values[4].number();
}

std::array<double, 3> ObjectGraph::vector(const Object& object, std::string_view name,
                                          std::array<double, 3> fallback) const
{
    const Record* entry = property(object, name);
    if (entry == nullptr) {
        return fallback;
    }
    // Four leading values plus x, y and z make seven.
    if (entry->values.size() < 7) {
        throw FormatError(describe(object) + ": property " + std::string(name) + " has fewer than three numbers");
    }
    std::array<double, 3> result;
    for (int i = 0; i < 3; ++i) {
        if (!entry->values[4 + i].isNumber()) {
            throw FormatError(describe(object) + ": property " + std::string(name) + " is not three numbers");
        }
        result[i] = entry->values[4 + i].number();
    }
    return result;
}

std::string ObjectGraph::describe(const Object& object)
{
    return object.kind + " '" + object.name + "'";
}

} // namespace fbx
