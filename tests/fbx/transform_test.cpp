// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>

#include "TextScene.h"

namespace {

using Point = std::array<double, 3>;

// The matrix is column-major, with element c*4+r. The point is taken with w = 1 and the bottom row
// is ignored, so m[12..14] add the translation.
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
        // The 1e-12 tolerance absorbs rounding in the trigonometry, since cos 90° is not exactly
        // zero in doubles.
        EXPECT_NEAR(actual[i], expected[i], 1e-12) << "component " << i;
    }
}

// A property line with three numbers; the reader ignores the type and label.
std::string vec(const char* name, double x, double y, double z)
{
    // Four fields come before the values: name, type, label and a flags field. std::to_string
    // writes each number with six decimals, so 5 becomes 5.000000.
    return "P: \"" + std::string(name) + "\", \"\", \"\", \"A\"," + std::to_string(x) + "," + std::to_string(y) +
           "," + std::to_string(z) + "\n";
}

struct TransformCase {
    const char* what;
    std::string properties;
    Point in;
    Point out;
};

// Scaling by (2,3,4) turns (1,1,1) into (2,3,4), and 90° about z maps (x,y) to (-y,x), giving
// (-3,2,4). In xyz order, 90° about x sends (0,0,1) to (0,-1,0), and 90° about z then gives
// (1,0,0). Turning z first leaves (0,0,1) unchanged, and x then gives (0,-1,0).
const TransformCase cases[] = {
    {"translation", vec("Lcl Translation", 5, 0, 0), {1, 2, 3}, {6, 2, 3}},
    {"rotation about z", vec("Lcl Rotation", 0, 0, 90), {1, 0, 0}, {0, 1, 0}},
    {"order xyz turns x first", vec("Lcl Rotation", 90, 0, 90), {0, 0, 1}, {1, 0, 0}},
    {"order zyx turns z first", "P: \"RotationOrder\", \"enum\", \"\", \"\",5\n" + vec("Lcl Rotation", 90, 0, 90),
     {0, 0, 1},
     {0, -1, 0}},
    {"scaling before rotation", vec("Lcl Rotation", 0, 0, 90) + vec("Lcl Scaling", 2, 3, 4), {1, 1, 1}, {-3, 2, 4}},
    {"rotation about its pivot", vec("Lcl Rotation", 0, 0, 90) + vec("RotationPivot", 1, 0, 0), {2, 0, 0}, {1, 1, 0}},
    {"scaling about its pivot", vec("Lcl Scaling", 2, 2, 2) + vec("ScalingPivot", 1, 0, 0), {2, 0, 0}, {3, 0, 0}},
    {"offsets move the node", vec("RotationOffset", 0, 0, 7) + vec("ScalingOffset", 0, 3, 0), {0, 0, 0}, {0, 3, 7}},
    {"pre-rotation after the rotation", vec("PreRotation", 0, 0, 90) + vec("Lcl Rotation", 90, 0, 0), {0, 0, 1},
     {1, 0, 0}},
    {"post-rotation inverted before the rotation", vec("PostRotation", 0, 0, 90), {1, 0, 0}, {0, -1, 0}},
};

TEST(NodeTransform, PropertiesCombineInTheFileFormatsOrder)
{
    // With a pivot at (1,0,0), the point (2,0,0) turns about it to (1,1,0), or scales from it to
    // (3,0,0). Pre-rotation about z acts after the local x turn, taking (0,-1,0) to (1,0,0).
    // Post-rotation is applied inverted, so (1,0,0) goes to (0,-1,0).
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
        "Model: 1, \"Model::Parent\", \"Null\" {\n Properties70: {\n" + vec("Lcl Rotation", 0, 0, 90) +
            vec("Lcl Scaling", 2, 2, 2) + "}\n}\nModel: 2, \"Model::Child\", \"Null\" {\n Properties70: {\n" +
            vec("Lcl Translation", 1, 0, 0) + "}\n}\n",
        "C: \"OO\",1,0\nC: \"OO\",2,1\n");
    ASSERT_TRUE(result.ok()) << result.error;
    const fbx::Node& child = result.scene.nodes[result.scene.nodes[0].children.at(0)];
    EXPECT_EQ(child.name, "Child");
    // The parent scales by 2 and then turns 90° about z. The child's origin sits at (1,0,0) in
    // parent space, which scales to (2,0,0) and turns to (0,2,0). The child point (1,0,0) becomes
    // (2,0,0), then (4,0,0), then (0,4,0).
    expectNear(apply(child.globalTransform, {0, 0, 0}), {0, 2, 0});
    expectNear(apply(child.globalTransform, {1, 0, 0}), {0, 4, 0});
}

TEST(NodeTransform, GeometricTransformMovesTheGeometryOnly)
{
    const fbx::LoadResult result = loadTextScene(
        "Model: 1, \"Model::Parent\", \"Mesh\" {\n Properties70: {\n" + vec("Lcl Translation", 10, 0, 0) +
            vec("GeometricTranslation", 0, 1, 0) + vec("GeometricRotation", 0, 0, 90) +
            vec("GeometricScaling", 2, 3, 4) + "}\n}\nModel: 2, \"Model::Child\", \"Null\" {\n}\n",
        "C: \"OO\",1,0\nC: \"OO\",2,1\n");
    ASSERT_TRUE(result.ok()) << result.error;
    const fbx::Node& parent = result.scene.nodes[0];
    // Scaled, then turned, then moved: (1, 1, 1) -> (2, 3, 4) -> (-3, 2, 4) -> (7, 3, 4).
    expectNear(apply(parent.geometryTransform, {1, 1, 1}), {7, 3, 4});
    // The global transform leaves the geometric part out, so only the translation of 10 along x
    // applies.
    expectNear(apply(parent.globalTransform, {1, 1, 1}), {11, 1, 1});
    const fbx::Node& child = result.scene.nodes[parent.children.at(0)];
    // Children inherit the parent's global transform, not its geometric one. With no geometric
    // properties of its own, the child's two matrices are equal.
    expectNear(apply(child.globalTransform, {1, 1, 1}), {11, 1, 1});
    EXPECT_EQ(child.geometryTransform, child.globalTransform);
}

TEST(NodeTransform, TemplateValuesApplyWhereTheNodeHasNone)
{
    const std::string definitions =
        "Definitions: {\n ObjectType: \"Model\" {\n PropertyTemplate: \"FbxNode\" {\n Properties70: {\n" +
        vec("Lcl Translation", 0, 0, 4) + "}\n}\n}\n}\n";
    const std::string text = definitions + "Objects: {\nModel: 1, \"Model::A\", \"Null\" {\n}\n" +
                             "Model: 2, \"Model::B\", \"Null\" {\n Properties70: {\n" +
                             vec("Lcl Translation", 1, 0, 0) +
                             "}\n}\n}\nConnections: {\nC: \"OO\",1,0\nC: \"OO\",2,0\n}\n";
    const fbx::LoadResult result = fbx::loadBytes(text, "template.fbx");
    ASSERT_TRUE(result.ok()) << result.error;
    // Node A has no properties, so the template's (0,0,4) applies. Node B's own translation
    // replaces the template value rather than adding to it.
    expectNear(apply(result.scene.nodes[0].globalTransform, {0, 0, 0}), {0, 0, 4});
    expectNear(apply(result.scene.nodes[1].globalTransform, {0, 0, 0}), {1, 0, 0});
}

} // namespace
