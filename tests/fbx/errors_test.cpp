// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "TextScene.h"
#include "platform/fbx/SceneReader.h"

namespace {

// A mesh node whose geometry holds the given records.
fbx::LoadResult loadGeometry(const std::string& records)
{
    // Model 1 hangs from the root (id 0) and geometry 2 hangs from model 1, so the given records
    // are read as the mesh node's geometry.
    return loadTextScene("Model: 1, \"Model::M\", \"Mesh\" {\n}\nGeometry: 2, \"Geometry::G\", \"Mesh\" {\n" + records +
                             "}\n",
                         "C: \"OO\",1,0\nC: \"OO\",2,1\n");
}

// A single-triangle mesh. A negative corner v ends its polygon and stands for point -v-1, so -3 is
// point 2.
const std::string triangle = "Vertices: *9 {\n a: 0,0,0,1,0,0,0,1,0\n}\nPolygonVertexIndex: *3 {\n a: 0,1,-3\n}\n";

// Builds layer element 0 with the given mapping and reference names, followed by its arrays.
std::string layer(const char* element, const char* mapping, const char* reference, const std::string& arrays)
{
    return std::string(element) + ": 0 {\n MappingInformationType: \"" + mapping +
           "\"\n ReferenceInformationType: \"" + reference + "\"\n" + arrays + "}\n";
}

struct ErrorCase {
    const char* what;
    std::string records;
    const char* message;
};

TEST(Errors, GeometryThatDoesNotAddUpIsRejected)
{
    // Vertices *3 holds one point, so any corner naming point 1 is out of range, and the end
    // marker -2 also resolves to point 1. The value -4294967297 does not fit in 32 bits. A UV
    // index of -1 is accepted, as a later test shows, but -2 is not.
    const ErrorCase cases[] = {
        {"corner beyond the points", "Vertices: *3 {\n a: 0,0,0\n}\nPolygonVertexIndex: *3 {\n a: 0,1,-3\n}\n",
         "Geometry 'G': polygon corner refers to control point 1 of 1"},
        {"negative marker beyond the points", "Vertices: *3 {\n a: 0,0,0\n}\nPolygonVertexIndex: *1 {\n a: -2\n}\n",
         "refers to control point 1 of 1"},
        {"open last polygon", "Vertices: *3 {\n a: 0,0,0\n}\nPolygonVertexIndex: *2 {\n a: 0,0\n}\n",
         "the last polygon has no end marker"},
        {"partial point", "Vertices: *4 {\n a: 0,0,0,1\n}\n", "Vertices do not hold whole"},
        {"index above 32 bits", "Vertices: *3 {\n a: 0,0,0\n}\nPolygonVertexIndex: *1 {\n a: -4294967297\n}\n",
         "PolygonVertexIndex holds a value out of range"},
        {"real corner indices", "PolygonVertexIndex: *1 {\n a: 0.5\n}\n", "is not an integer array"},
        {"normal index beyond the normals",
         triangle + layer("LayerElementNormal", "ByPolygonVertex", "IndexToDirect",
                          "Normals: *3 {\n a: 0,0,1\n}\nNormalsIndex: *3 {\n a: 0,0,1\n}\n"),
         "NormalsIndex refers to entry 1 of 1"},
        {"uv index below -1",
         triangle + layer("LayerElementUV", "ByPolygonVertex", "IndexToDirect",
                          "UV: *2 {\n a: 0,0\n}\nUVIndex: *3 {\n a: 0,-2,0\n}\n"),
         "UVIndex refers to entry -2 of 1"},
        {"unknown mapping", triangle + layer("LayerElementUV", "ByEdge", "Direct", ""), "unknown mapping 'ByEdge'"},
        {"unknown reference", triangle + layer("LayerElementUV", "AllSame", "Sideways", ""),
         "unknown reference 'Sideways'"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        const fbx::LoadResult result = loadGeometry(c.records);
        EXPECT_NE(result.error.find(c.message), std::string::npos) << result.error;
        // Every message starts with the file name and ": ".
        EXPECT_EQ(result.error.rfind("scene.fbx: ", 0), 0u) << result.error;
    }
}

// A layer element that declares nothing or covers only part of the mesh is read as
// absent; the partial one with a note naming the file, the geometry and the shortfall.
TEST(Errors, EmptyOrPartialLayersAreLeftOut)
{
    // Direct data needs one entry per point or per corner, three for this triangle. Six normal
    // values give only two normals, and four UV values give only two UVs. An IndexToDirect layer
    // without its index array counts as zero entries.
    const struct {
        const char* what;
        std::string records;
        const char* note; // nullptr: left out without a note
    } cases[] = {
        {"uv element without values", triangle + layer("LayerElementUV", "ByVertice", "Direct", ""), nullptr},
        {"uv element with empty values",
         triangle + layer("LayerElementUV", "ByPolygonVertex", "IndexToDirect", "UV: *0 {\n a: \n}\n"), nullptr},
        {"too few normals per point",
         triangle + layer("LayerElementNormal", "ByVertice", "Direct", "Normals: *6 {\n a: 0,0,1,0,0,1\n}\n"),
         "scene.fbx: Geometry 'G': Normals hold 2 entries, 3 needed; read without them"},
        {"too few uvs per corner",
         triangle + layer("LayerElementUV", "ByPolygonVertex", "Direct", "UV: *4 {\n a: 0,0,1,1\n}\n"),
         "scene.fbx: Geometry 'G': UV hold 2 entries, 3 needed; read without them"},
        {"missing normal index",
         triangle + layer("LayerElementNormal", "ByPolygonVertex", "IndexToDirect", "Normals: *3 {\n a: 0,0,1\n}\n"),
         "scene.fbx: Geometry 'G': NormalsIndex holds 0 entries, 3 needed; read without them"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fbx::LoadResult result = loadGeometry(c.records);
        ASSERT_TRUE(result.ok()) << result.error;
        const fbx::Geometry& geometry = result.scene.geometries.at(0);
        // Whatever the case, both layers come out as None and each of the three corners gets UV
        // index -1.
        EXPECT_EQ(geometry.normals.mapping, fbx::Mapping::None);
        EXPECT_EQ(geometry.uvs.mapping, fbx::Mapping::None);
        EXPECT_EQ(geometry.cornerUvIndex, (std::vector<std::int32_t>{-1, -1, -1}));
        // Notes must match exactly, and there must be none at all when the layer is simply empty.
        EXPECT_EQ(result.notes, c.note ? std::vector<std::string>{c.note} : std::vector<std::string>{});
    }
}

TEST(Errors, UvIndexMinusOneMeansNoCoordinates)
{
    const fbx::LoadResult result =
        loadGeometry(triangle + layer("LayerElementUV", "ByPolygonVertex", "IndexToDirect",
                                      "UV: *2 {\n a: 0.5,0.5\n}\nUVIndex: *3 {\n a: 0,-1,0\n}\n"));
    ASSERT_TRUE(result.ok()) << result.error;
    // The -1 corner keeps no UV while the other two corners still use entry 0.
    EXPECT_EQ(result.scene.geometries[0].cornerUvIndex, (std::vector<std::int32_t>{0, -1, 0}));
}

TEST(Errors, MalformedTextNamesTheLine)
{
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"Objects: {\n Model: 1, \"Model::A\" {\n", "scene.fbx: line 3: block of 'Model' is not closed"},
        {"Objects: {\n}\nA: *3 {\n a: 1,2\n}\n", "scene.fbx: line 5: array states 3 values and holds 2"},
        {"A: \"open\n", "scene.fbx: line 1: string is not closed"},
        {"A: 1.2.3\n", "scene.fbx: line 1: '1.2.3' is not a number"},
        {"A: *1 {\n b: 1\n}\n", "scene.fbx: line 2: array does not start with 'a:'"},
        {"", "scene.fbx: holds no records"},
        {"FBXHeaderExtension: {\n FBXVersion: 6100\n}\n", "scene.fbx: file version 6100 is not supported (7.x only)"},
        {"Objects: {\n Model: \"x\", \"Model::A\", \"Null\"\n}\n", "scene.fbx: object 'Model' has an id that is not"},
        {"Objects: {\n Model: 1, \"Model::A\", \"Null\"\n Model: 1, \"Model::B\", \"Null\"\n}\n",
         "scene.fbx: Model 'B' has id 1 which is the root's or another object's"},
        {"Connections: {\n C: \"OO\",1\n}\n", "scene.fbx: a connection has fewer than three values"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Only the start of each error is compared, so a message may continue past the quoted
        // text.
        EXPECT_EQ(fbx::loadBytes(c.text, "scene.fbx").error.substr(0, std::string(c.message).size()), c.message);
    }
}

TEST(Errors, EveryTextTruncationLoadsOrFailsCleanly)
{
    // TEST_SOURCE_DIR comes from the build, and the file is read whole in binary mode.
    std::ifstream file(std::string(TEST_SOURCE_DIR) + "/fbx/fixtures/layers.fbx", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A stream that failed to open yields an empty string, so this check fails rather than letting
    // the loop run over nothing.
    ASSERT_GT(text.size(), 1000u);
    // Every fifth length keeps the run short and still cuts every kind of token somewhere.
    for (std::size_t size = 0; size < text.size(); size += 5) {
        const fbx::LoadResult result = fbx::loadBytes(std::string_view(text).substr(0, size), "cut.fbx");
        // Each cut must either load cleanly or give an error that begins with the file name.
        ASSERT_TRUE(result.ok() || result.error.rfind("cut.fbx: ", 0) == 0) << result.error;
    }
}

TEST(Errors, DeepNestingIsRefused)
{
    std::string text;
    // 100 nested blocks go past the limit of 64 that the message names; the closing braces all sit
    // on one line.
    for (int i = 0; i < 100; ++i) {
        text += "A: {\n";
    }
    text += std::string(100, '}');
    EXPECT_NE(fbx::loadBytes(text, "deep.fbx").error.find("nested deeper than 64"), std::string::npos);
}

TEST(Errors, DeepNodeChainsAreRefused)
{
    std::string objects;
    std::string connections = "C: \"OO\",1,0\n";
    // 300 models, each connected under the one before, go past the limit of 256 node levels.
    for (int id = 1; id <= 300; ++id) {
        objects += "Model: " + std::to_string(id) + ", \"Model::N\", \"Null\" {\n}\n";
        if (id > 1) {
            connections += "C: \"OO\"," + std::to_string(id) + "," + std::to_string(id - 1) + "\n";
        }
    }
    EXPECT_EQ(loadTextScene(objects, connections).error, "scene.fbx: nodes nested deeper than 256");
}

TEST(Errors, MissingFileIsReported)
{
    EXPECT_EQ(fbx::loadFile("/nonexistent/world.fbx").error, "/nonexistent/world.fbx: cannot be read");
    // A directory is refused with the same message as a missing path.
    EXPECT_EQ(fbx::loadFile("/").error, "/: cannot be read");
}

} // namespace
