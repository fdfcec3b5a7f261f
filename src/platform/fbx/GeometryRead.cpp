// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fbx/GeometryRead.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/fbx/FormatError.h"

namespace fbx {

namespace {

// Counts a layer element's entries can be measured against.
struct MeshCounts {
    std::size_t controlPoints;
    std::size_t corners;
    std::size_t polygons;
};

// Holds references only, so the graph, the object and the notes vector must outlive the reader;
// readGeometry builds one reader per object and calls read once.
class GeometryReader {
public:
    GeometryReader(const ObjectGraph& objectGraph, const Object& geometryObject, std::vector<std::string>& notesOut)
        : graph(objectGraph), object(geometryObject), notes(notesOut)
    {
    }

    Geometry read()
    {
        Geometry geometry;
        const Record& record = *object.record;
        // Vertices come first because checkPolygons takes its control point count from the
        // geometry and checks every corner against it; the layer elements are then measured
        // against those counts. A Vertices array of 7 values fails here, because 7 is not a
        // multiple of 3.
        geometry.controlPoints = reals(record, "Vertices");
        if (geometry.controlPoints.size() % 3 != 0) {
            fail("Vertices do not hold whole x, y, z triples");
        }
        geometry.polygonVertexIndex = integers(record, "PolygonVertexIndex");
        const MeshCounts counts = checkPolygons(geometry);
        // Normals must index entries 0 and up, while UV indices may also be -1; both must stay
        // below their value count.
        geometry.normals = layerElement("LayerElementNormal", "Normals", "NormalsIndex", 3, counts, 0);
        geometry.uvs = layerElement("LayerElementUV", "UV", "UVIndex", 2, counts, -1);
        // Every corner starts at -1, so a mesh whose UVs are absent, left out or mapped another
        // way still gets one entry per corner.
        geometry.cornerUvIndex.assign(counts.corners, -1);
        if (geometry.uvs.mapping == Mapping::ByPolygonVertex && geometry.uvs.reference == Reference::IndexToDirect) {
            // copy_n stays in bounds because layerElement drops an index array that is shorter
            // than the number of corners for this mapping.
            std::copy_n(geometry.uvs.index.begin(), counts.corners, geometry.cornerUvIndex.begin());
        }
        readColor(geometry);
        return geometry;
    }

private:
    const ObjectGraph& graph;
    const Object& object;
    std::vector<std::string>& notes;

    [[noreturn]] void fail(const std::string& what) const
    {
        // The message starts with the object's description, as in "Geometry 'Cube': Vertices do
        // not hold whole x, y, z triples".
        throw FormatError(ObjectGraph::describe(object) + ": " + what);
    }

    const Value* array(const Record& parent, const char* name) const
    {
        const Record* record = parent.child(name);
        // A missing child is not an error: the callers read it as an empty array.
        if (record == nullptr) {
            return nullptr;
        }
        if (record->values.size() != 1 || !record->values[0].isArray()) {
            fail(std::string(name) + " is not an array");
        }
        return &record->values[0];
    }

    std::vector<double> reals(const Record& parent, const char* name) const
    {
        const Value* value = array(parent, name);
        if (value == nullptr) {
            return {};
        }
        // An integer array stands in for reals and is widened to doubles; if both arrays are
        // empty, the empty reals are returned.
        if (value->reals.empty() && !value->integers.empty()) {
            return {value->integers.begin(), value->integers.end()};
        }
        return value->reals;
    }

    std::vector<std::int32_t> integers(const Record& parent, const char* name) const
    {
        const Value* value = array(parent, name);
        if (value == nullptr) {
            return {};
        }
        // A real array is rejected, even when its values are whole numbers.
        if (!value->reals.empty()) {
            fail(std::string(name) + " is not an integer array");
        }
        std::vector<std::int32_t> result(value->integers.size());
        for (std::size_t i = 0; i < result.size(); ++i) {
            const std::int64_t v = value->integers[i];
            // Values are stored as 64-bit and must fit in 32 bits, so 2147483648 fails.
            if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
                fail(std::string(name) + " holds a value out of range");
            }
            result[i] = static_cast<std::int32_t>(v);
        }
        return result;
    }

    MeshCounts checkPolygons(const Geometry& geometry) const
    {
        MeshCounts counts{geometry.controlPointCount(), geometry.cornerCount(), 0};
        for (std::int32_t stored : geometry.polygonVertexIndex) {
            // A negative entry marks the last corner of its polygon and stores -(index) - 1, so -3
            // refers to point 2. The arithmetic is done in 64 bits so that the lowest int32 value
            // decodes to 2147483647 without overflow. The decoded index is never negative, so only
            // the upper bound needs a check.
            const std::int64_t index = stored < 0 ? -std::int64_t{stored} - 1 : stored;
            if (index >= static_cast<std::int64_t>(counts.controlPoints)) {
                fail("polygon corner refers to control point " + std::to_string(index) + " of " +
                     std::to_string(counts.controlPoints));
            }
            // Each end marker adds one to the polygon count.
            counts.polygons += stored < 0;
        }
        // [0, 1, -3, 4] fails because corner 4 starts a polygon that never closes. An empty list
        // passes with zero polygons.
        if (!geometry.polygonVertexIndex.empty() && geometry.polygonVertexIndex.back() >= 0) {
            fail("the last polygon has no end marker");
        }
        return counts;
    }

    // The element of layer 0 with the given record name, checked against the mesh. An
    // element without values declares nothing and one with fewer entries than its mapping
    // needs covers only part of the mesh: either way the mesh is read without it.
    LayerElement layerElement(const char* elementName, const char* valuesName, const char* indexName, int components,
                              const MeshCounts& counts, std::int32_t lowestIndex)
    {
        LayerElement element;
        const Record* record = layerZero(elementName);
        if (record == nullptr) {
            return element;
        }
        // Mapping and reference are parsed before the values, so an unknown or missing mapping
        // fails even on an element that has no values.
        element.mapping = mapping(text(*record, "MappingInformationType"));
        element.reference = reference(text(*record, "ReferenceInformationType"));
        element.values = reals(*record, valuesName);
        if (element.values.empty()) {
            // A fresh element is returned, which drops the mapping and reference just read.
            return LayerElement{};
        }
        // Six normal values make two entries, but seven fail.
        if (element.values.size() % components != 0) {
            fail(std::string(valuesName) + " do not hold whole entries");
        }
        const std::size_t valueCount = element.values.size() / components;
        const std::size_t needed = entriesNeeded(element.mapping, counts);
        // Direct values are used in mesh order and no index is read. Extra values are accepted;
        // too few leave the element out.
        if (element.reference == Reference::Direct) {
            if (valueCount < needed) {
                return leftOut(std::string(valuesName) + " hold " + std::to_string(valueCount) + " entries, " +
                               std::to_string(needed) + " needed");
            }
            return element;
        }
        // A missing index array reads as empty, so it leaves the element out whenever any entries
        // are needed.
        element.index = integers(*record, indexName);
        if (element.index.size() < needed) {
            return leftOut(std::string(indexName) + " holds " + std::to_string(element.index.size()) + " entries, " +
                           std::to_string(needed) + " needed");
        }
        // Every index is checked, including those past the needed count. The comparison is done in
        // 64 bits, so -1 is compared as -1 and not as a huge unsigned value.
        for (std::int32_t index : element.index) {
            if (index < lowestIndex || index >= static_cast<std::int64_t>(valueCount)) {
                fail(std::string(indexName) + " refers to entry " + std::to_string(index) + " of " +
                     std::to_string(valueCount));
            }
        }
        return element;
    }

    // Notes a layer element that is read as absent, and why.
    LayerElement leftOut(const std::string& why)
    {
        // This produces a note such as "Geometry 'Cube': UVIndex holds 4 entries, 6 needed; read
        // without them".
        notes.push_back(ObjectGraph::describe(object) + ": " + why + "; read without them");
        return LayerElement{};
    }

    const Record* layerZero(const char* elementName) const
    {
        // Only the first child with this name whose first value is the integer 0 counts; elements
        // for other layers are skipped.
        for (const Record& child : object.record->children) {
            if (child.name == elementName && !child.values.empty() && child.values[0].isInteger() &&
                child.values[0].integer == 0) {
                return &child;
            }
        }
        return nullptr;
    }

    std::string text(const Record& element, const char* name) const
    {
        const Record* record = element.child(name);
        if (record == nullptr || record->values.empty() || !record->values[0].isText()) {
            // A layer-0 element must name both its mapping and its reference as text, or the whole
            // geometry fails.
            fail(std::string(element.name) + " lacks " + name);
        }
        return record->values[0].text;
    }

    Mapping mapping(const std::string& stored) const
    {
        // Three stored spellings all mean one entry per control point.
        if (stored == "ByControlPoint" || stored == "ByVertice" || stored == "ByVertex") {
            return Mapping::ByControlPoint;
        }
        if (stored == "ByPolygonVertex") {
            return Mapping::ByPolygonVertex;
        }
        if (stored == "ByPolygon") {
            return Mapping::ByPolygon;
        }
        if (stored == "AllSame") {
            return Mapping::AllSame;
        }
        fail("unknown mapping '" + stored + "'");
    }

    Reference reference(const std::string& stored) const
    {
        if (stored == "Direct") {
            return Reference::Direct;
        }
        // "Index" is read the same way as "IndexToDirect".
        if (stored == "IndexToDirect" || stored == "Index") {
            return Reference::IndexToDirect;
        }
        fail("unknown reference '" + stored + "'");
    }

    static std::size_t entriesNeeded(Mapping mapping, const MeshCounts& counts)
    {
        switch (mapping) {
        case Mapping::ByControlPoint: return counts.controlPoints;
        case Mapping::ByPolygonVertex: return counts.corners;
        case Mapping::ByPolygon: return counts.polygons;
        // AllSame, and any other mapping, needs a single entry.
        default: return 1;
        }
    }

    // Only the geometry's own colour counts; a template's default is no colour.
    void readColor(Geometry& geometry) const
    {
        // The copy has no defaults, so property() searches only the geometry's own block. When
        // that block has no Color, vector() returns the colour the geometry already holds.
        Object own = object;
        own.defaults = nullptr;
        geometry.hasColor = graph.property(own, "Color") != nullptr;
        geometry.color = graph.vector(own, "Color", geometry.color);
    }
};

} // namespace

Geometry readGeometry(const ObjectGraph& graph, const Object& object, std::vector<std::string>& notes)
{
    // The reader is a temporary; any FormatError passes straight through to the caller.
    return GeometryReader(graph, object, notes).read();
}

} // namespace fbx
