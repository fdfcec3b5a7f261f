// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TextScene.h"
#include "platform/fbx/SceneReader.h"

namespace {

// The fixture is loaded once into a function-local static. The EXPECT outside the initialiser runs
// on every call, so a failed load is reported in each test that uses it.
const fbx::Scene& fixture()
{
    static const fbx::LoadResult result = fbx::loadFile(std::string(TEST_SOURCE_DIR) + "/fbx/fixtures/layers.fbx");
    EXPECT_TRUE(result.ok()) << result.error;
    return result.scene;
}

// rootChildren holds indices into nodes; at() throws on a bad index instead of reading past the
// end.
const fbx::Node& rootChild(int i)
{
    return fixture().nodes.at(fixture().rootChildren.at(i));
}

TEST(TextScene, RootChildrenFollowTheConnectionOrder)
{
    std::vector<std::string> names;
    for (int index : fixture().rootChildren) {
        names.push_back(fixture().nodes[index].name);
    }
    // The order follows the connection records.
    EXPECT_EQ(names, (std::vector<std::string>{"Ground", "Empty", "Lamp"}));
    EXPECT_TRUE(rootChild(0).isMesh);
    EXPECT_FALSE(rootChild(1).isMesh);
    EXPECT_FALSE(rootChild(2).isMesh);
    ASSERT_EQ(rootChild(1).children.size(), 1u);
    EXPECT_EQ(fixture().nodes[rootChild(1).children[0]].name, "Wheel");
    // The matrix is column-major, so element 12 is the x translation: Ground is moved 5 along x.
    EXPECT_EQ(rootChild(0).globalTransform[12], 5.0);
}

TEST(TextScene, IndexedLayersAndColourAreKeptAsStored)
{
    const fbx::Geometry& ground = fixture().geometries.at(rootChild(0).geometry);
    EXPECT_EQ(ground.controlPointCount(), 4u);
    // End markers are kept as stored: -3 closes the first triangle at point 2, and -4 closes the
    // second at point 3.
    EXPECT_EQ(ground.polygonVertexIndex, (std::vector<std::int32_t>{0, 1, -3, 0, 2, -4}));
    EXPECT_EQ(ground.normals.mapping, fbx::Mapping::ByPolygonVertex);
    EXPECT_EQ(ground.normals.reference, fbx::Reference::IndexToDirect);
    EXPECT_EQ(ground.normals.values, (std::vector<double>{0, 1, 0, 0, 0.6, 0.8}));
    // Two normals are stored, and each of the six corners picks one by index.
    EXPECT_EQ(ground.normals.index, (std::vector<std::int32_t>{0, 0, 1, 0, 1, 0}));
    // Eight values make four UV pairs, which the six corners share through cornerUvIndex.
    EXPECT_EQ(ground.uvs.values.size(), 8u);
    EXPECT_EQ(ground.cornerUvIndex, (std::vector<std::int32_t>{0, 1, 2, 0, 2, 3}));
    EXPECT_TRUE(ground.hasColor);
    EXPECT_EQ(ground.color, (std::array<double, 3>{0.25, 0.5, 0.75}));
}

TEST(TextScene, DirectLayersGiveNoCornerIndex)
{
    const fbx::Node& wheel = fixture().nodes[rootChild(1).children[0]];
    const fbx::Geometry& geometry = fixture().geometries.at(wheel.geometry);
    EXPECT_EQ(geometry.normals.mapping, fbx::Mapping::ByControlPoint);
    EXPECT_EQ(geometry.normals.reference, fbx::Reference::Direct);
    EXPECT_TRUE(geometry.normals.index.empty());
    EXPECT_EQ(geometry.uvs.reference, fbx::Reference::Direct);
    // A Direct UV layer leaves every one of the four corners at -1.
    EXPECT_EQ(geometry.cornerUvIndex, (std::vector<std::int32_t>{-1, -1, -1, -1}));
    EXPECT_FALSE(geometry.hasColor);
}

TEST(TextScene, MaterialValuesAreRawWithTemplateDefaults)
{
    ASSERT_EQ(rootChild(0).materials.size(), 1u);
    const fbx::Material& road = rootChild(0).materials[0];
    EXPECT_EQ(road.name, "Road");
    EXPECT_EQ(road.shadingModel, "Phong");
    EXPECT_TRUE(road.phong);
    EXPECT_EQ(road.ambient, (std::array<double, 3>{0.5, 0.5, 0.5})) << "not multiplied by its factor";
    EXPECT_EQ(road.diffuse, (std::array<double, 3>{0.5, 0.25, 0.125})) << "from the Phong template";
    EXPECT_EQ(road.specular, (std::array<double, 3>{1, 0.5, 0}));
    EXPECT_EQ(road.shininessExponent, 12.0);
    ASSERT_EQ(road.textures.size(), 1u);
    // The path is kept exactly as stored, backslashes included.
    EXPECT_EQ(road.textures[0].fileName, "C:\\maps\\strasse.png");
    EXPECT_EQ(road.textures[0].scaleU, 2.0);
    EXPECT_EQ(road.textures[0].scaleV, 3.0);
    EXPECT_EQ(road.textures[0].channel, "DiffuseColor");

    const fbx::Material& rubber = fixture().nodes[rootChild(1).children[0]].materials.at(0);
    EXPECT_FALSE(rubber.phong);
    EXPECT_EQ(rubber.diffuse, (std::array<double, 3>{0.1, 0.1, 0.1})) << "from the Lambert template";
    EXPECT_TRUE(rubber.textures.empty());
}

TEST(TextScene, SharedGeometryIsReadOnce)
{
    // Geometry 3 is connected to both models. Its single corner, -1, stands for point 0 and closes
    // the polygon at once.
    const fbx::LoadResult result = loadTextScene(
        "Model: 1, \"Model::A\", \"Mesh\" {\n}\nModel: 2, \"Model::B\", \"Mesh\" {\n}\n"
        "Geometry: 3, \"Geometry::G\", \"Mesh\" {\n"
        " Vertices: *3 {\n a: 0,0,0\n}\n PolygonVertexIndex: *1 {\n a: -1\n}\n}\n",
        "C: \"OO\",1,0\nC: \"OO\",2,0\nC: \"OO\",3,1\nC: \"OO\",3,2\n");
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.scene.geometries.size(), 1u);
    EXPECT_EQ(result.scene.nodes[0].geometry, 0);
    EXPECT_EQ(result.scene.nodes[1].geometry, 0);
}

TEST(TextScene, ConnectionCyclesLeaveNodesOutsideTheTree)
{
    // Each connection lists the child, then the parent. A goes under the root, B and C go under
    // each other, and A's second connection to B is ignored. B and C never reach the root, so only
    // A is kept.
    const fbx::LoadResult result =
        loadTextScene("Model: 1, \"Model::A\", \"Null\" {\n}\nModel: 2, \"Model::B\", \"Null\" {\n}\n"
                      "Model: 3, \"Model::C\", \"Null\" {\n}\n",
                      "C: \"OO\",1,0\nC: \"OO\",2,3\nC: \"OO\",3,2\nC: \"OO\",1,2\n");
    ASSERT_TRUE(result.ok()) << result.error;
    ASSERT_EQ(result.scene.nodes.size(), 1u);
    EXPECT_TRUE(result.scene.nodes[0].children.empty()) << "a node keeps its first parent";
}

} // namespace
