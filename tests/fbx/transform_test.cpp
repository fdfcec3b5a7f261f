#include <gtest/gtest.h>

#include <array>

#include "TextScene.h"

namespace {

using Point = std::array<double, 3>;

Point apply(const std::array<double, 16>& m, const Point& p)
{
    Point out;
    for (int r = 0; r < 3; ++r) {
        out[r] = m[r] * p[0] + m[4 + r] * p[1] + m[8 + r] * p[2] + m[12 + r];
    }
    return out;
}

void expectNear(const Point& actual, const Point& expected)
{
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-12) << "component " << i;
    }
}

struct TransformCase {
    const char* what;
    const char* properties;
    Point in;
    Point out;
};

const TransformCase cases[] = {
    {"translation", "P: \"Lcl Translation\", \"Lcl Translation\", \"\", \"A\",5,0,0\n", {1, 2, 3}, {6, 2, 3}},
    {"rotation about z", "P: \"Lcl Rotation\", \"Lcl Rotation\", \"\", \"A\",0,0,90\n", {1, 0, 0}, {0, 1, 0}},
    {"order xyz turns x first", "P: \"Lcl Rotation\", \"Lcl Rotation\", \"\", \"A\",90,0,90\n", {0, 0, 1}, {1, 0, 0}},
    {"order zyx turns z first",
     "P: \"RotationOrder\", \"enum\", \"\", \"\",5\nP: \"Lcl Rotation\", \"Lcl Rotation\", \"\", \"A\",90,0,90\n",
     {0, 0, 1},
     {0, -1, 0}},
    {"scaling before rotation",
     "P: \"Lcl Rotation\", \"Lcl Rotation\", \"\", \"A\",0,0,90\nP: \"Lcl Scaling\", \"Lcl Scaling\", \"\", \"A\",2,3,4\n",
     {1, 1, 1},
     {-3, 2, 4}},
    {"rotation about its pivot",
     "P: \"Lcl Rotation\", \"Lcl Rotation\", \"\", \"A\",0,0,90\nP: \"RotationPivot\", \"Vector3D\", \"Vector\", \"\",1,0,0\n",
     {2, 0, 0},
     {1, 1, 0}},
    {"scaling about its pivot",
     "P: \"Lcl Scaling\", \"Lcl Scaling\", \"\", \"A\",2,2,2\nP: \"ScalingPivot\", \"Vector3D\", \"Vector\", \"\",1,0,0\n",
     {2, 0, 0},
     {3, 0, 0}},
    {"offsets move the node",
     "P: \"RotationOffset\", \"Vector3D\", \"Vector\", \"\",0,0,7\nP: \"ScalingOffset\", \"Vector3D\", \"Vector\", \"\",0,3,0\n",
     {0, 0, 0},
     {0, 3, 7}},
    {"pre-rotation after the rotation",
     "P: \"PreRotation\", \"Vector3D\", \"Vector\", \"\",0,0,90\nP: \"Lcl Rotation\", \"Lcl Rotation\", \"\", \"A\",90,0,0\n",
     {0, 0, 1},
     {1, 0, 0}},
    {"post-rotation inverted before the rotation", "P: \"PostRotation\", \"Vector3D\", \"Vector\", \"\",0,0,90\n",
     {1, 0, 0},
     {0, -1, 0}},
};

TEST(NodeTransform, PropertiesCombineInTheFileFormatsOrder)
{
    for (const TransformCase& c : cases) {
        SCOPED_TRACE(c.what);
        const fbx::LoadResult result = loadTextNode(c.properties);
        ASSERT_TRUE(result.ok()) << result.error;
        expectNear(apply(result.scene.nodes[0].globalTransform, c.in), c.out);
    }
}

TEST(NodeTransform, ChildrenAreTransformedByTheirParents)
{
    const fbx::LoadResult result = loadTextScene(
        "Model: 1, \"Model::Parent\", \"Null\" {\n Properties70: {\n"
        "P: \"Lcl Rotation\", \"Lcl Rotation\", \"\", \"A\",0,0,90\n"
        "P: \"Lcl Scaling\", \"Lcl Scaling\", \"\", \"A\",2,2,2\n}\n}\n"
        "Model: 2, \"Model::Child\", \"Null\" {\n Properties70: {\n"
        "P: \"Lcl Translation\", \"Lcl Translation\", \"\", \"A\",1,0,0\n}\n}\n",
        "C: \"OO\",1,0\nC: \"OO\",2,1\n");
    ASSERT_TRUE(result.ok()) << result.error;
    const fbx::Node& child = result.scene.nodes[result.scene.nodes[0].children.at(0)];
    EXPECT_EQ(child.name, "Child");
    expectNear(apply(child.globalTransform, {0, 0, 0}), {0, 2, 0});
    expectNear(apply(child.globalTransform, {1, 0, 0}), {0, 4, 0});
}

TEST(NodeTransform, TemplateValuesApplyWhereTheNodeHasNone)
{
    const std::string definitions =
        "Definitions: {\n ObjectType: \"Model\" {\n PropertyTemplate: \"FbxNode\" {\n Properties70: {\n"
        "P: \"Lcl Translation\", \"Lcl Translation\", \"\", \"A\",0,0,4\n}\n}\n}\n}\n";
    const std::string text = definitions + "Objects: {\nModel: 1, \"Model::A\", \"Null\" {\n}\n"
                                           "Model: 2, \"Model::B\", \"Null\" {\n Properties70: {\n"
                                           "P: \"Lcl Translation\", \"Lcl Translation\", \"\", \"A\",1,0,0\n}\n}\n}\n"
                                           "Connections: {\nC: \"OO\",1,0\nC: \"OO\",2,0\n}\n";
    const fbx::LoadResult result = fbx::loadBytes(text, "template.fbx");
    ASSERT_TRUE(result.ok()) << result.error;
    expectNear(apply(result.scene.nodes[0].globalTransform, {0, 0, 0}), {0, 0, 4});
    expectNear(apply(result.scene.nodes[1].globalTransform, {0, 0, 0}), {1, 0, 0});
}

} // namespace
