// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "SampleScene.h"
#include "platform/fbx/SceneReader.h"
#include "platform/fbx/SceneWriter.h"
#include "platform/files.h"

namespace {

// Encodes the scene into memory and parses the bytes back under a made-up file name. Failures are
// recorded as non-fatal expectations and the scene is returned anyway, so the calling test goes on
// and reports its own mismatches too.
fbx::Scene roundTrip(const fbx::OutputScene& output)
{
    std::string bytes;
    // encodeScene returns an error message, and an empty string on success.
    EXPECT_EQ(fbx::encodeScene(output, bytes), "");
    const fbx::LoadResult result = fbx::loadBytes(bytes, "written.fbx");
    EXPECT_TRUE(result.ok()) << result.error;
    return result.scene;
}

TEST(Writer, NodesKeepTheirOrderNamesAndTransforms)
{
    const fbx::Scene scene = roundTrip(sampleScene());
    ASSERT_EQ(scene.rootChildren.size(), 3u);
    // rootChildren holds indices into scene.nodes, in the order the nodes were written.
    const fbx::Node& ground = scene.nodes[scene.rootChildren[0]];
    const fbx::Node& pole = scene.nodes[scene.rootChildren[1]];
    const fbx::Node& rock = scene.nodes[scene.rootChildren[2]];
    EXPECT_EQ(ground.name, "Ground");
    EXPECT_EQ(pole.name, "Pole");
    EXPECT_EQ(rock.name, "Rock");
    EXPECT_TRUE(ground.isMesh);
    EXPECT_FALSE(pole.isMesh);
    // Index 12 of globalTransform is the x translation; the flag checks below read 12, 13 and 14
    // as x, y and z.
    EXPECT_EQ(ground.globalTransform[12], 5.0);
    ASSERT_EQ(pole.children.size(), 1u);
    const fbx::Node& flag = scene.nodes[pole.children[0]];
    EXPECT_EQ(flag.name, "Flag");
    // Pole: translate (0,0,2), turn 90 about z, scale 2; the flag sits 1 up in y inside it.
    EXPECT_NEAR(flag.globalTransform[12], -2.0, 1e-12);
    // Traced: (0,1,0) scaled by 2 is (0,2,0), turned 90 degrees about z is (-2,0,0), moved by
    // (0,0,2) is (-2,0,2); the tolerance absorbs the rounding of the turn.
    EXPECT_NEAR(flag.globalTransform[13], 0.0, 1e-12);
    EXPECT_NEAR(flag.globalTransform[14], 2.0, 1e-12);
}

TEST(Writer, MeshDataComesBackAsWritten)
{
    const fbx::Scene scene = roundTrip(sampleScene());
    const fbx::Geometry& quad = scene.geometries.at(scene.nodes[scene.rootChildren[0]].geometry);
    // Four control points, three coordinates each.
    EXPECT_EQ(quad.controlPoints, (std::vector<double>{0, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1}));
    // The last corner of each polygon is stored complemented as -(index+1): the quad's two
    // triangles 0,1,2 and 0,2,3 end in 2 becoming -3 and 3 becoming -4.
    EXPECT_EQ(quad.polygonVertexIndex, (std::vector<std::int32_t>{0, 1, -3, 0, 2, -4}));
    EXPECT_EQ(quad.normals.mapping, fbx::Mapping::ByControlPoint);
    // One xyz normal per control point: 4 points times 3 values.
    EXPECT_EQ(quad.normals.values.size(), 12u);
    EXPECT_EQ(quad.uvs.values, (std::vector<double>{0, 0, 1, 0, 1, 1, 0.25, 0.5}));
    // One texture-coordinate index per corner: six corners pointing into the four uv pairs above.
    EXPECT_EQ(quad.cornerUvIndex, (std::vector<std::int32_t>{0, 1, 2, 0, 2, 3}));
    EXPECT_FALSE(quad.hasColor);

    const fbx::Node& flag = scene.nodes[scene.nodes[scene.rootChildren[1]].children[0]];
    const fbx::Geometry& triangle = scene.geometries.at(flag.geometry);
    // Per-corner normals: three corners times three values give the nine below.
    EXPECT_EQ(triangle.normals.mapping, fbx::Mapping::ByPolygonVertex);
    EXPECT_EQ(triangle.normals.values, (std::vector<double>{0, 0, 1, 0, 0.6, 0.8, 0, 0, 1}));
    EXPECT_EQ(triangle.uvs.mapping, fbx::Mapping::None);
    // With no texture coordinates, every corner's index comes back as -1.
    EXPECT_EQ(triangle.cornerUvIndex, (std::vector<std::int32_t>{-1, -1, -1}));
    EXPECT_TRUE(triangle.hasColor);
    EXPECT_EQ(triangle.color, (std::array<double, 3>{0.25, 0.5, 0.75}));
    EXPECT_TRUE(flag.materials.empty());
}

TEST(Writer, MaterialAndTextureComeBackAsWritten)
{
    const fbx::Scene scene = roundTrip(sampleScene());
    const fbx::Node& ground = scene.nodes[scene.rootChildren[0]];
    ASSERT_EQ(ground.materials.size(), 1u);
    const fbx::Material& road = ground.materials[0];
    EXPECT_EQ(road.name, "Road");
    EXPECT_TRUE(road.phong);
    EXPECT_EQ(road.ambient, (std::array<double, 3>{0.1, 0.2, 0.3}));
    EXPECT_EQ(road.diffuse, (std::array<double, 3>{0.4, 0.5, 0.6}));
    EXPECT_EQ(road.specular, (std::array<double, 3>{0.7, 0.8, 0.9}));
    EXPECT_EQ(road.shininessExponent, 12.5);
    ASSERT_EQ(road.textures.size(), 1u);
    EXPECT_EQ(road.textures[0].fileName, "textures/strasse.png");
    EXPECT_EQ(road.textures[0].scaleU, 2.0);
    EXPECT_EQ(road.textures[0].scaleV, 3.0);
}

TEST(Writer, LargeArraysSurviveCompression)
{
    fbx::OutputMesh grid;
    for (int i = 0; i < 3000; ++i) {
        grid.points.push_back({i * 0.5, -i * 0.25, i * 1e-3});
    }
    // The test i + 2 < 3000 keeps every corner inside the 3000 points and yields 1000 triangles,
    // the last being 2997, 2998, 2999.
    for (int i = 0; i + 2 < 3000; i += 3) {
        grid.polygons.push_back({i, i + 1, i + 2});
    }
    fbx::OutputScene output{{fbx::OutputNode{"Grid", {}, {}, {1, 1, 1}, grid, {}}}};
    std::string bytes;
    ASSERT_EQ(fbx::encodeScene(output, bytes), "");
    // Uncompressed, the points alone would take 3000 points times 3 coordinates times 8 bytes,
    // which is 72000 bytes; a smaller file shows the array was compressed.
    EXPECT_LT(bytes.size(), 3000u * 3 * 8) << "the point array is stored compressed";
    const fbx::Scene scene = roundTrip(output);
    const fbx::Geometry& geometry = scene.geometries.at(0);
    ASSERT_EQ(geometry.controlPointCount(), 3000u);
    // The last point starts at offset 3 * 2999 = 8997, and its x is 2999 * 0.5.
    EXPECT_EQ(geometry.controlPoints[3 * 2999], 2999 * 0.5);
    // Corner 2999 closes the last triangle, so it is stored as -(2999 + 1).
    EXPECT_EQ(geometry.polygonVertexIndex.back(), -3000);
}

TEST(Writer, EmptyMeshRoundTrips)
{
    // A mesh with no points and no polygons must still produce one geometry.
    const fbx::OutputNode empty{"Nothing", {}, {}, {1, 1, 1}, fbx::OutputMesh{}, {}};
    const fbx::Scene scene = roundTrip(fbx::OutputScene{{empty}});
    ASSERT_EQ(scene.geometries.size(), 1u);
    EXPECT_EQ(scene.geometries[0].controlPointCount(), 0u);
    EXPECT_EQ(scene.geometries[0].cornerCount(), 0u);
}

TEST(Writer, InconsistentMeshesAreRefused)
{
    // Each case names itself, spoils one part of the sample's Ground mesh, and expects
    // encodeScene's message prefixed with the mesh name. "normals per corner" leaves 12 per-point
    // values where 6 corners need 18, and "uv index outside" points at a fifth pair when only four
    // exist.
    const struct {
        const char* what;
        void (*spoil)(fbx::OutputMesh&);
        const char* message;
    } cases[] = {
        {"corner outside", [](fbx::OutputMesh& m) { m.polygons[0][1] = 9; }, "has a corner outside its points"},
        {"empty polygon", [](fbx::OutputMesh& m) { m.polygons[1].clear(); }, "has a polygon without corners"},
        {"normals per corner", [](fbx::OutputMesh& m) { m.normalMapping = fbx::Mapping::ByPolygonVertex; },
         "has normals that do not match its mapping"},
        {"short uv index", [](fbx::OutputMesh& m) { m.uvIndex.pop_back(); },
         "needs one texture-coordinate index per corner"},
        {"uv index outside", [](fbx::OutputMesh& m) { m.uvIndex[2] = 4; },
         "has a texture-coordinate index outside its coordinates"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fbx::OutputScene output = sampleScene();
        c.spoil(*output.nodes[0].mesh);
        std::string bytes;
        EXPECT_EQ(fbx::encodeScene(output, bytes), std::string("mesh 'Ground' ") + c.message);
    }
}

TEST(Writer, FileIsReplacedWholeAndReadBack)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "rallodex_writer_test.fbx";
    // The old contents show that the file is replaced rather than appended to.
    std::ofstream(path) << "old contents";
    ASSERT_EQ(fbx::writeFile(sampleScene(), path.string()), "");
    // writeFile goes through a temporary path and leaves nothing behind there.
    EXPECT_FALSE(std::filesystem::exists(platform::temporaryPathFor(path.string())));
    const fbx::LoadResult result = fbx::loadFile(path.string());
    EXPECT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.scene.rootChildren.size(), 3u);

    fbx::OutputScene broken = sampleScene();
    // A negative corner is refused with the same message as one past the end.
    broken.nodes[0].mesh->polygons[0][0] = -1;
    // writeFile puts the target path and a colon in front of encodeScene's message.
    EXPECT_EQ(fbx::writeFile(broken, path.string()), path.string() + ": mesh 'Ground' has a corner outside its points");
    // The file written just above must still load after the refused write.
    EXPECT_TRUE(fbx::loadFile(path.string()).ok()) << "a refused scene leaves the old file";
    std::filesystem::remove(path);

    const std::string error = fbx::writeFile(sampleScene(), "/nonexistent/dir/out.fbx");
    // rfind with position 0 checks that the message starts with the path.
    EXPECT_EQ(error.rfind("/nonexistent/dir/out.fbx", 0), 0u) << error;
    EXPECT_NE(error.find("cannot"), std::string::npos) << error;
}

} // namespace
