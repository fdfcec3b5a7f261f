// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fbx/SceneWriter.h"

#include <map>

#include "platform/fbx/BinaryFormat.h"
#include "platform/fbx/FormatError.h"
#include "platform/files.h"

namespace fbx {

namespace {

using Vec3 = std::array<double, 3>;

Record record(std::string name, std::vector<Value> values = {}, std::vector<Record> children = {})
{
    return Record{std::move(name), std::move(values), std::move(children)};
}

Value text(std::string v)
{
    return Value::ofText(std::move(v));
}

Value int32(std::int64_t v)
{
    return Value::ofInteger(v, 'I');
}

// Binary files decorate object names with their class after a 0, 1 pair.
Value objectName(const std::string& name, const char* className)
{
    // The two-byte string constructor keeps the embedded NUL that a plain literal would end at;
    // e.g. "Cube" with "Model" gives the 10 bytes "Cube", 0, 1, "Model".
    return text(name + std::string("\0\1", 2) + className);
}

Record property(const char* name, const char* type, const char* label, const char* flags, std::vector<Value> values)
{
    // Every P record starts with four texts (name, type, label, flags), followed by its values.
    std::vector<Value> all = {text(name), text(type), text(label), text(flags)};
    all.insert(all.end(), values.begin(), values.end());
    return record("P", std::move(all));
}

Record integerProperty(const char* name, std::int64_t v)
{
    return property(name, "int", "Integer", "", {int32(v)});
}

Record numberProperty(const char* name, double v)
{
    return property(name, "double", "Number", "", {Value::ofReal(v)});
}

Record vectorProperty(const char* name, const char* type, const char* label, const Vec3& v)
{
    // The three components are written as separate 'D' values with the flags "A".
    return property(name, type, label, "A", {Value::ofReal(v[0]), Value::ofReal(v[1]), Value::ofReal(v[2])});
}

Record layerReference(const char* type)
{
    // Entry of Layer 0 that names an element type; TypedIndex 0 selects the first element of that
    // type.
    return record("LayerElement", {}, {record("Type", {text(type)}), record("TypedIndex", {int32(0)})});
}

Record layerElement(const char* name, const char* mapping, const char* reference, std::vector<Record> arrays)
{
    // Common header of every layer element; the given arrays follow it, and the element record's
    // own value is layer index 0.
    std::vector<Record> children = {record("Version", {int32(101)}), record("Name", {text("")}),
                                    record("MappingInformationType", {text(mapping)}),
                                    record("ReferenceInformationType", {text(reference)})};
    for (Record& array : arrays) {
        children.push_back(std::move(array));
    }
    return record(name, {int32(0)}, std::move(children));
}

template <std::size_t N> Value flattened(const std::vector<std::array<double, N>>& items)
{
    std::vector<double> values;
    // Flattens in item order, e.g. {1,2,3},{4,5,6} gives one 'd' array 1,2,3,4,5,6.
    values.reserve(items.size() * N);
    for (const auto& item : items) {
        values.insert(values.end(), item.begin(), item.end());
    }
    return Value::ofReals(std::move(values));
}

// Checks that every index and count of the mesh fits.
void checkMesh(const OutputMesh& mesh, const std::string& name)
{
    // Throws a FormatError prefixed with the mesh name; encodeScene catches it and abandons the
    // whole document.
    const auto refuse = [&name](const std::string& what) { throw FormatError("mesh '" + name + "' " + what); };
    std::size_t corners = 0;
    for (const auto& polygon : mesh.polygons) {
        if (polygon.empty()) {
            refuse("has a polygon without corners");
        }
        for (int index : polygon) {
            if (index < 0 || static_cast<std::size_t>(index) >= mesh.points.size()) {
                refuse("has a corner outside its points");
            }
        }
        // Corners are summed over all polygons, e.g. a triangle and a quad give 7, the count that
        // per-corner normals and uvIndex must match.
        corners += polygon.size();
    }
    const bool perCorner = mesh.normalMapping == Mapping::ByPolygonVertex;
    const bool perPoint = mesh.normalMapping == Mapping::ByControlPoint;
    // Non-empty normals are accepted only when they number the corners under ByPolygonVertex or
    // the points under ByControlPoint; any other mapping is refused.
    if (!mesh.normals.empty() && !(perCorner && mesh.normals.size() == corners) &&
        !(perPoint && mesh.normals.size() == mesh.points.size())) {
        refuse("has normals that do not match its mapping");
    }
    if (!mesh.uvs.empty() && mesh.uvIndex.size() != corners) {
        refuse("needs one texture-coordinate index per corner");
    }
    // Every index is checked against uvs, so a non-empty uvIndex with empty uvs is refused too.
    for (int index : mesh.uvIndex) {
        if (index < 0 || static_cast<std::size_t>(index) >= mesh.uvs.size()) {
            refuse("has a texture-coordinate index outside its coordinates");
        }
    }
}

class DocumentWriter {
public:
    Record document(const OutputScene& scene)
    {
        for (const OutputNode& node : scene.nodes) {
            // Top-level nodes connect to id 0, the root.
            addNode(node, 0);
        }
        // The braced list is evaluated left to right after all nodes were added, so definitions
        // sees the final counts; objects and connections are moved out, so one writer builds one
        // document.
        return record("", {},
                      {header(), globalSettings(), definitions(), std::move(objects), std::move(connections)});
    }

private:
    // Ids start at 1000000 and grow by one per object, which keeps them apart from the root's 0.
    std::int64_t nextId = 1000000;
    Record objects = record("Objects");
    Record connections = record("Connections");
    // Keyed by record name; std::map makes the ObjectType entries come out in name order.
    std::map<std::string, int> counts;

    std::int64_t addObject(Record object)
    {
        ++counts[object.name];
        const std::int64_t id = nextId++;
        // The id becomes the first value, so each object reads id, name, class.
        object.values.insert(object.values.begin(), Value::ofInteger(id));
        objects.children.push_back(std::move(object));
        return id;
    }

    void connect(std::int64_t child, std::int64_t parent, const char* propertyName = nullptr)
    {
        // "OO" links two objects; "OP" links to a named property of the parent, given as a fourth
        // value.
        std::vector<Value> values = {text(propertyName ? "OP" : "OO"), Value::ofInteger(child),
                                     Value::ofInteger(parent)};
        if (propertyName) {
            values.push_back(text(propertyName));
        }
        connections.children.push_back(record("C", std::move(values)));
    }

    void addNode(const OutputNode& node, std::int64_t parent)
    {
        const Record transform = record(
            "Properties70", {},
            {vectorProperty("Lcl Translation", "Lcl Translation", "", node.translation),
             vectorProperty("Lcl Rotation", "Lcl Rotation", "", node.rotation),
             vectorProperty("Lcl Scaling", "Lcl Scaling", "", node.scaling)});
        // The class is "Mesh" when the node has a mesh, else "Null"; rotation is written in
        // degrees as stored.
        const std::int64_t id =
            addObject(record("Model", {objectName(node.name, "Model"), text(node.mesh ? "Mesh" : "Null")},
                             {record("Version", {int32(232)}), transform, record("Culling", {text("CullingOff")})}));
        // The connection is added before the mesh and children, so connections appear parent
        // first.
        connect(id, parent);
        if (node.mesh) {
            addMesh(*node.mesh, node.name, id);
        }
        for (const OutputNode& child : node.children) {
            addNode(child, id);
        }
    }

    void addMesh(const OutputMesh& mesh, const std::string& name, std::int64_t model)
    {
        // The model object is already added when this throws, but the exception leaves document
        // and the partly built writer is discarded.
        checkMesh(mesh, name);
        Record geometry = record("Geometry", {objectName(name, "Geometry"), text("Mesh")});
        if (mesh.color) {
            geometry.children.push_back(
                record("Properties70", {}, {vectorProperty("Color", "ColorRGB", "Color", *mesh.color)}));
        }
        geometry.children.push_back(record("GeometryVersion", {int32(124)}));
        geometry.children.push_back(record("Vertices", {flattened(mesh.points)}));
        geometry.children.push_back(record("PolygonVertexIndex", {polygonVertexIndex(mesh)}));
        Record layer = record("Layer", {int32(0)}, {record("Version", {int32(100)})});
        if (!mesh.normals.empty()) {
            // ByControlPoint is written as "ByVertice"; the mesh checks allow no other mapping
            // once normals are present.
            const char* mapping = mesh.normalMapping == Mapping::ByPolygonVertex ? "ByPolygonVertex" : "ByVertice";
            geometry.children.push_back(layerElement("LayerElementNormal", mapping, "Direct",
                                                     {record("Normals", {flattened(mesh.normals)})}));
            layer.children.push_back(layerReference("LayerElementNormal"));
        }
        if (!mesh.uvs.empty()) {
            // Widened to 64-bit for ofIntegers, which stores them with the default code 'i'.
            std::vector<std::int64_t> index(mesh.uvIndex.begin(), mesh.uvIndex.end());
            geometry.children.push_back(layerElement(
                "LayerElementUV", "ByPolygonVertex", "IndexToDirect",
                {record("UV", {flattened(mesh.uvs)}), record("UVIndex", {Value::ofIntegers(std::move(index))})}));
            layer.children.push_back(layerReference("LayerElementUV"));
        }
        if (mesh.material) {
            // One material index, 0, for the whole mesh, referring to the single material
            // connected below.
            geometry.children.push_back(layerElement("LayerElementMaterial", "AllSame", "IndexToDirect",
                                                     {record("Materials", {Value::ofIntegers({0})})}));
            layer.children.push_back(layerReference("LayerElementMaterial"));
        }
        geometry.children.push_back(std::move(layer));
        connect(addObject(std::move(geometry)), model);
        if (mesh.material) {
            addMaterial(*mesh.material, model);
        }
    }

    static Value polygonVertexIndex(const OutputMesh& mesh)
    {
        std::vector<std::int64_t> indices;
        for (const auto& polygon : mesh.polygons) {
            indices.insert(indices.end(), polygon.begin(), polygon.end());
            // The last corner of each polygon is stored as -(index + 1), e.g. {0,1,2} becomes
            // 0,1,-3; checkMesh has refused empty polygons, so back() always has an element.
            indices.back() = -indices.back() - 1;
        }
        return Value::ofIntegers(std::move(indices));
    }

    void addMaterial(const OutputMaterial& material, std::int64_t model)
    {
        const Record values = record(
            "Properties70", {},
            {vectorProperty("AmbientColor", "Color", "", material.ambient),
             vectorProperty("DiffuseColor", "Color", "", material.diffuse),
             vectorProperty("SpecularColor", "Color", "", material.specular),
             numberProperty("ShininessExponent", material.shininessExponent),
             numberProperty("Shininess", material.shininessExponent)});
        const std::int64_t id = addObject(
            record("Material", {objectName(material.name, "Material"), text("")},
                   {record("Version", {int32(102)}), record("ShadingModel", {text("phong")}),
                    record("MultiLayer", {int32(0)}), values}));
        connect(id, model);
        if (material.texture) {
            // An object-to-property link to DiffuseColor, the channel that linkProperty reports
            // for the texture when the file is read back.
            connect(addTexture(*material.texture, material.name), id, "DiffuseColor");
        }
    }

    std::int64_t addTexture(const OutputTexture& texture, const std::string& name)
    {
        const Record values = record(
            "Properties70", {},
            {property("UseMaterial", "bool", "", "", {int32(1)}),
             vectorProperty("Scaling", "Vector", "", {texture.scaleU, texture.scaleV, 1.0})});
        return addObject(record(
            "Texture", {objectName(name, "Texture"), text("")},
            {record("Type", {text("TextureVideoClip")}), record("Version", {int32(202)}),
             record("TextureName", {objectName(name, "Texture")}), values,
             record("FileName", {text(texture.fileName)}), record("RelativeFilename", {text(texture.fileName)}),
             record("ModelUVTranslation", {Value::ofReal(0.0), Value::ofReal(0.0)}),
             record("ModelUVScaling", {Value::ofReal(1.0), Value::ofReal(1.0)}),
             record("Texture_Alpha_Source", {text("None")}),
             record("Cropping", {int32(0), int32(0), int32(0), int32(0)})}));
    }

    static Record header()
    {
        return record("FBXHeaderExtension", {},
                      {record("FBXHeaderVersion", {int32(1003)}), record("FBXVersion", {int32(7400)}),
                       record("Creator", {text("Rallodex")})});
    }

    static Record globalSettings()
    {
        return record("GlobalSettings", {},
                      {record("Version", {int32(1000)}),
                       record("Properties70", {},
                              {integerProperty("UpAxis", 1), integerProperty("UpAxisSign", 1),
                               integerProperty("FrontAxis", 2), integerProperty("FrontAxisSign", 1),
                               integerProperty("CoordAxis", 0), integerProperty("CoordAxisSign", 1),
                               numberProperty("UnitScaleFactor", 1.0)})});
    }

    Record definitions() const
    {
        Record result = record("Definitions", {}, {record("Version", {int32(100)})});
        int total = 0;
        for (const auto& [kind, count] : counts) {
            result.children.push_back(record("ObjectType", {text(kind)}, {record("Count", {int32(count)})}));
            total += count;
        }
        // The total goes right after Version, ahead of the ObjectType entries, e.g. two Models and
        // one Geometry give Count 3.
        result.children.insert(result.children.begin() + 1, record("Count", {int32(total)}));
        return result;
    }
};

} // namespace

std::string encodeScene(const OutputScene& scene, std::string& bytes)
{
    try {
        // bytes is assigned only after encodeBinary returns, so a thrown FormatError leaves it as
        // it was.
        bytes = encodeBinary(DocumentWriter().document(scene));
    } catch (const FormatError& error) {
        return error.what();
    }
    return "";
}

std::string writeFile(const OutputScene& scene, const std::string& path)
{
    std::string bytes;
    const std::string fault = encodeScene(scene, bytes);
    if (!fault.empty()) {
        return path + ": " + fault;
    }
    std::string error;
    // The error line comes from replaceFile, which fills error when it fails.
    return platform::replaceFile(path, bytes, error) ? "" : error;
}

} // namespace fbx
