// SPDX-License-Identifier: GPL-3.0-or-later
#include <GL/gl.h>
#include <IL/il.h>
#include <gtest/gtest.h>
#include "ContentFiles.h"
#include "content/FileHash.h"
#include "content/ModelCache.h"
#include "content/SceneImport.h"
#include "platform/fbx/SceneWriter.h"

namespace {

// Two triangles sharing the edge from point 1 to point 2, normals given per corner.
fbx::OutputMesh twoTriangles()
{
    // Points 0 to 3 form a unit square in z = 0. Six corner normals, all +z, come one per triangle
    // corner.
    fbx::OutputMesh mesh;
    mesh.points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    mesh.polygons = {{0, 1, 2}, {2, 1, 3}};
    mesh.normalMapping = fbx::Mapping::ByPolygonVertex;
    mesh.normals.assign(6, {0, 0, 1});
    return mesh;
}

// The hash digits a cache made from the scene file at `path` carries.
std::string sceneDigits(const std::string& path)
{
    // The cache's scene digits come from folding the scene file into fileHashStart, then
    // formatting with hashDigits.
    uint64_t hash = fileHashStart;
    EXPECT_TRUE(foldFileHash(path, hash));
    return hashDigits(hash);
}

fbx::OutputNode meshNode(const std::string& name, fbx::OutputMesh mesh)
{
    fbx::OutputNode node;
    node.name = name;
    node.mesh = std::move(mesh);
    return node;
}

fbx::OutputMesh textured(fbx::OutputMesh mesh, const std::string& picture, double scaleU, double scaleV)
{
    // uvIndex gives a uv entry for each of the six corners; corner 0 gets (0.25, 0.5).
    mesh.uvs = {{0.25, 0.5}, {1, 0}, {0, 1}, {1, 1}};
    mesh.uvIndex = {0, 1, 2, 2, 1, 3};
    fbx::OutputMaterial material;
    material.name = "paint";
    material.texture = fbx::OutputTexture{picture, scaleU, scaleV};
    mesh.material = material;
    return mesh;
}

struct Records {
    CarModel car;
    Model world, startFlag, finishFlag;
    TextureTable table;
};

struct ImportTest : testing::Test {
    std::filesystem::path folder = scratchFolder();
    std::string cache = (folder / "world.rdx").string();
    Records records;

    void SetUp() override
    {
        useSharedGl();
        ilInit();
        // Slot 0 is the dial, added before any import, so imported pictures start at index 1.
        records.table.add("../bin/gfx/tacho.png", nullptr, 0, 0, 0);
    }

    std::string writeScene(const std::string& name, const std::vector<fbx::OutputNode>& nodes)
    {
        const std::string path = (folder / name).string();
        fbx::OutputScene scene;
        scene.nodes = nodes;
        // writeFile returns an empty string when it succeeds.
        EXPECT_EQ(fbx::writeFile(scene, path), "");
        return path;
    }

    bool import(const std::string& path, ModelKind kind)
    {
        return importScene(path, kind, records.car, records.world, records.startFlag, records.finishFlag,
                           records.table, cache);
    }

    std::string picture(const std::string& name)
    {
        const std::string path = (folder / name).string();
        writeBmp(path, 4, 2, [](int x, int y) { return std::vector<uint8_t>{uint8_t(60 * x), uint8_t(200 * y), 90}; });
        return path;
    }
};

TEST_F(ImportTest, RootWithoutChildrenGivesAnEmptyWorldAndCache)
{
    const std::string scene = writeScene("empty.fbx", {});
    ASSERT_TRUE(import(scene, ModelKind::World));
    EXPECT_EQ(records.world.count, 0);
    // Even an empty scene writes a cache: the scene digits and a count of 0.
    EXPECT_EQ(readText(cache), "scene " + sceneDigits(scene) + "\r\r\n0\r\r\n");
}

TEST_F(ImportTest, FlagSlotsFollowAllRootChildrenAndMeshesFillThemInOrder)
{
    fbx::OutputNode pole;
    pole.name = "pole";
    const std::string path = writeScene(
        "flag.fbx", {meshNode("cloth", twoTriangles()), pole, meshNode("stick", twoTriangles())});
    // Three root children give three flag slots. The two meshes take slots 0 and 1, and the pole's
    // empty slot is left last.
    ASSERT_TRUE(import(path, ModelKind::StartFlag));
    ASSERT_EQ(records.startFlag.count, 3);
    EXPECT_EQ(records.startFlag.meshes[0].indexCount, 6);
    EXPECT_EQ(records.startFlag.meshes[1].indexCount, 6);
    EXPECT_EQ(records.startFlag.meshes[2].indexCount, 0);
    EXPECT_TRUE(records.startFlag.meshes[2].positions.empty());
    // Importing a flag leaves the world alone and writes no cache. The World import of the same
    // file below counts only the two meshes.
    EXPECT_EQ(records.world.count, 0);
    EXPECT_FALSE(std::filesystem::exists(cache));

    ASSERT_TRUE(import(path, ModelKind::World));
    EXPECT_EQ(records.world.count, 2);
}

TEST_F(ImportTest, SharedCornersWeldUnlessANormalDiffers)
{
    fbx::OutputMesh bent = twoTriangles();
    // A corner whose normal differs even by 1e-7 is not welded. Point 2 in the second triangle
    // gets its own vertex 3, giving five vertices and indices 0,1,2,3,1,4.
    bent.normals[3] = {0, 0.0000001, 1};  // corner at point 2 in the second triangle
    ASSERT_TRUE(import(writeScene("pair.fbx", {meshNode("flat", twoTriangles()), meshNode("bent", bent)}),
                       ModelKind::World));
    const Mesh& flat = records.world.meshes[0];
    EXPECT_EQ(flat.vertexCount, 4);
    EXPECT_EQ(flat.indices, (std::vector<int32_t>{0, 1, 2, 2, 1, 3}));
    EXPECT_FALSE(flat.textured);
    EXPECT_EQ(flat.cornerTexIndexCount, 0);
    // An untextured mesh still gets zero texture coordinates, two per vertex (4 x 2 = 8 zeros).
    // Without a material the defaults are ambient 0.2, diffuse 0.8 and specular 0, each with alpha
    // 1, and a black colour.
    EXPECT_EQ(flat.texCoordCount, 4);
    EXPECT_EQ(flat.texCoords, std::vector<float>(8, 0.0f));
    EXPECT_EQ(flat.positions[4 * 3 + 0], 1.0f);
    EXPECT_EQ(flat.positions[4 * 3 + 3], 1.0f);
    EXPECT_EQ(flat.normals[4 * 3 + 2], 1.0f);
    EXPECT_EQ(flat.ambient, (std::array<float, 4>{0.2f, 0.2f, 0.2f, 1.0f}));
    EXPECT_EQ(flat.diffuse, (std::array<float, 4>{0.8f, 0.8f, 0.8f, 1.0f}));
    EXPECT_EQ(flat.specular, (std::array<float, 4>{0.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(flat.color, (std::array<double, 4>{0.0, 0.0, 0.0, 1.0}));

    const Mesh& separate = records.world.meshes[1];
    EXPECT_EQ(separate.vertexCount, 5);
    EXPECT_EQ(separate.indices, (std::vector<int32_t>{0, 1, 2, 3, 1, 4}));
}

TEST_F(ImportTest, PolygonsBecomeFansAroundTheirFirstCorner)
{
    fbx::OutputMesh shape;
    shape.points = {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {1, 2, 0}, {0, 1, 0}, {5, 5, 5}, {6, 5, 5}};
    shape.polygons = {{0, 1, 2, 3, 4}, {5, 6}, {0, 2, 4}};
    shape.normals.assign(7, {0, 0, 1});
    ASSERT_TRUE(import(writeScene("fan.fbx", {meshNode("pentagon", shape)}), ModelKind::World));
    const Mesh& mesh = records.world.meshes[0];
    // The pentagon fans around corner 0 into (0,1,2), (0,2,3) and (0,3,4). The two-corner polygon
    // adds nothing, and the triangle (0,2,4) follows. Points 5 and 6 are unused, so there are five
    // vertices.
    EXPECT_EQ(mesh.indices, (std::vector<int32_t>{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 2, 4}));
    EXPECT_EQ(mesh.vertexCount, 5);
}

TEST_F(ImportTest, TextureScalingSwapsForRoadAndTerrainPictures)
{
    const std::string road = picture("strasse_a.bmp");
    const std::string plain = picture("wall.bmp");
    fbx::OutputMesh colourful = textured(twoTriangles(), plain, 2, 3);
    colourful.color = {0.25, 0.5, 0.75};
    ASSERT_TRUE(import(writeScene("roads.fbx", {meshNode("road", textured(twoTriangles(), road, 2, 3)),
                                                 meshNode("wall", colourful),
                                                 meshNode("road2", textured(twoTriangles(), road, 1, 1))}),
                       ModelKind::World));
    const Mesh& roadMesh = records.world.meshes[0];
    ASSERT_TRUE(roadMesh.textured);
    // For the road picture u and v swap before scaling: corner 0's uv (0.25, 0.5) with scales 2
    // and 3 gives (0.5 x 2, 0.25 x 3) = (1, 0.75). The wall below keeps its order: (0.25 x 2, 0.5
    // x 3) = (0.5, 1.5).
    EXPECT_FLOAT_EQ(roadMesh.texCoords[0], 1.0f);
    EXPECT_FLOAT_EQ(roadMesh.texCoords[1], 0.75f);
    EXPECT_EQ(roadMesh.cornerTexIndexCount, 6);
    EXPECT_EQ(roadMesh.cornerTexIndices, roadMesh.indices);
    const Mesh& wall = records.world.meshes[1];
    EXPECT_FLOAT_EQ(wall.texCoords[0], 0.5f);
    EXPECT_FLOAT_EQ(wall.texCoords[1], 1.5f);
    EXPECT_EQ(wall.color, (std::array<double, 4>{0.25, 0.5, 0.75, 1.0}));
    // The road picture takes slot 1 and the wall slot 2. road2 reuses slot 1 although its scales
    // differ, so with the dial the table holds 3 names.
    EXPECT_EQ(roadMesh.textureIndex, 1);
    EXPECT_EQ(wall.textureIndex, 2);
    EXPECT_EQ(records.world.meshes[2].textureIndex, 1);
    EXPECT_EQ(records.table.count, 3);
}

TEST_F(ImportTest, PhongMaterialValuesAreTakenAsStored)
{
    fbx::OutputMesh shiny = twoTriangles();
    fbx::OutputMaterial material;
    material.name = "chrome";
    material.ambient = {0.1, 0.2, 0.3};
    material.diffuse = {0.4, 0.5, 0.6};
    material.specular = {0.7, 0.8, 0.9};
    material.shininessExponent = 42;
    shiny.material = material;
    ASSERT_TRUE(import(writeScene("shiny.fbx", {meshNode("body", shiny)}), ModelKind::World));
    const Mesh& mesh = records.world.meshes[0];
    // Material values arrive as floats, with alpha 1 added.
    EXPECT_EQ(mesh.ambient, (std::array<float, 4>{0.1f, 0.2f, 0.3f, 1.0f}));
    EXPECT_EQ(mesh.diffuse, (std::array<float, 4>{0.4f, 0.5f, 0.6f, 1.0f}));
    EXPECT_EQ(mesh.specular, (std::array<float, 4>{0.7f, 0.8f, 0.9f, 1.0f}));
    EXPECT_EQ(mesh.shininess, 42.0f);
}

TEST_F(ImportTest, CarKeepsLocalPositionsWhileTheWorldIsMoved)
{
    fbx::OutputNode moved = meshNode("body", twoTriangles());
    moved.translation = {5, 0, 0};
    fbx::OutputNode empty;
    empty.name = "light";
    const std::string path = writeScene("car.fbx", {moved, empty});
    // Two root children give the car two meshes, the empty light node included. Car positions stay
    // local, so point 1 keeps x = 1 and the translation is not in nodeTransform[12].
    ASSERT_TRUE(import(path, ModelKind::Car));
    ASSERT_EQ(records.car.meshCount, 2);
    const Mesh& body = records.car.meshes[0];
    EXPECT_EQ(body.positions[4], 1.0f);
    EXPECT_EQ(body.nodeTransform[12], 0.0);
    EXPECT_EQ(records.car.bounds.min.x, 0.0f);
    EXPECT_EQ(records.car.bounds.max.x, 1.0f);
    EXPECT_EQ(records.car.bounds.max.y, 1.0f);
    EXPECT_EQ(records.car.position.x, 0.0f);

    ASSERT_TRUE(import(path, ModelKind::World));
    // The world applies the translation: point 1 moves to x = 1 + 5 = 6, and nodeTransform[12],
    // the x translation, holds 5.
    EXPECT_EQ(records.world.meshes[0].positions[4], 6.0f);
    EXPECT_EQ(records.world.meshes[0].nodeTransform[12], 5.0);
}

// As other programs write them: a geometric offset that moves the mesh but not the node,
// and texture coordinates for only one of the triangle's corners.
TEST_F(ImportTest, GeometricOffsetPlacesTheMeshAndAPartialUvLayerIsNamedAndLeftOut)
{
    // A hand-written text scene. Model M has node translation 5,0,0 and geometric offset 0,2,0.
    // Geometry G is one triangle with one UV index for its three corners. The material and texture
    // are connected to the model.
    writeText(folder / "other.fbx",
              "Objects: {\nModel: 1, \"Model::M\", \"Mesh\" {\n Properties70: {\n"
              "  P: \"Lcl Translation\", \"\", \"\", \"A\",5,0,0\n"
              "  P: \"GeometricTranslation\", \"\", \"\", \"\",0,2,0\n }\n}\n"
              "Geometry: 2, \"Geometry::G\", \"Mesh\" {\n Vertices: *9 {\n a: 0,0,0,1,0,0,0,1,0\n }\n"
              " PolygonVertexIndex: *3 {\n a: 0,1,-3\n }\n LayerElementUV: 0 {\n"
              "  MappingInformationType: \"ByPolygonVertex\"\n  ReferenceInformationType: \"IndexToDirect\"\n"
              "  UV: *2 {\n a: 0.5,0.5\n }\n  UVIndex: *1 {\n a: 0\n }\n }\n}\n"
              "Material: 3, \"Material::paint\", \"\" {\n}\nTexture: 4, \"Texture::t\", \"\" {\n"
              " FileName: \"" + picture("paint.bmp") + "\"\n}\n}\n"
              "Connections: {\nC: \"OO\",1,0\nC: \"OO\",2,1\nC: \"OO\",3,1\nC: \"OO\",4,3\n}\n");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(import((folder / "other.fbx").string(), ModelKind::World));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              (folder / "other.fbx").string() + ": Geometry 'G': UVIndex holds 1 entries, 3 needed; read without them\n");
    const Mesh& mesh = records.world.meshes[0];
    // Point 0 at the origin ends up at (5, 2, 0), so both offsets apply to the positions.
    EXPECT_EQ(mesh.positions[0], 5.0f);
    EXPECT_EQ(mesh.positions[1], 2.0f);
    // The partial UV layer is dropped, so the mesh is untextured although a texture is connected.
    EXPECT_FALSE(mesh.textured);
}

TEST_F(ImportTest, AnUnreadableSceneLeavesNoSlotsAndNoCache)
{
    writeText(folder / "broken.fbx", "Kaydara FBX Binary  \0garbage");
    // One file the reader refuses and one that does not exist. Each must give one line that names
    // it.
    for (const char* name : {"broken.fbx", "absent.fbx"}) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(import((folder / name).string(), ModelKind::World));
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_NE(message.find(name), std::string::npos) << message;
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    }
    EXPECT_EQ(records.world.count, 0);
    EXPECT_FALSE(std::filesystem::exists(cache));
}

// The world imported is the one read back from the cache it writes, to the last bit, so the
// race of the start that imported it is the race of every later start.
TEST_F(ImportTest, ACorruptCacheIsReportedAndTheWorldImportedAndCachedAgain)
{
    fbx::OutputMesh ground = twoTriangles();
    // Point 3 has more digits than the cache keeps, so equal positions below show that the import
    // already holds the rounded values.
    ground.points[3] = {1.23456789, 0.987654321, 0};  // more digits than the cache keeps
    const std::string scene = writeScene("world.fbx", {meshNode("ground", ground)});
    writeText(cache, "scene " + sceneDigits(scene) + "\r\r\n1\r\r\n0, x\r\r\n1,1,");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(loadWorldModel(records.world, records.table, scene, cache));
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_EQ(message.find(cache + ": line 2: mesh count 1 exceeds"), 0u) << message;
    EXPECT_EQ(records.world.count, 1);

    Model again;
    // The scene named here does not exist, so this load can only come from the rewritten cache.
    // Its positions match the first load bit for bit.
    ASSERT_TRUE(loadWorldModel(again, records.table, (folder / "gone.fbx").string(), cache));
    EXPECT_EQ(again.meshes[0].indices, records.world.meshes[0].indices);
    EXPECT_EQ(again.meshes[0].positions, records.world.meshes[0].positions);
}

// A cache kept from an earlier version of the scene (a player's, across an upgrade of the
// game's data) is not read for the new one: the new scene is imported and cached in its place.
TEST_F(ImportTest, ACacheOfAnotherVersionOfTheSceneIsMadeAnew)
{
    const std::string scene = writeScene("world.fbx", {meshNode("ground", twoTriangles())});
    ASSERT_TRUE(loadWorldModel(records.world, records.table, scene, cache));
    // Offset 6 skips "scene ", and the 16 characters are the hash digits.
    const std::string oldScene = readText(cache).substr(6, 16);
    fbx::OutputMesh moved = twoTriangles();
    moved.points[0] = {5, 5, 5};
    // Writing a changed scene to the same path changes its hash, so the old cache no longer
    // matches.
    writeScene("world.fbx", {meshNode("ground", moved)});

    Model world;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(loadWorldModel(world, records.table, scene, cache));
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_EQ(message, cache + ": line 1: made from another version of the scene (" + oldScene + ")\n");
    EXPECT_NE(world.meshes[0].positions, records.world.meshes[0].positions);
    EXPECT_NE(readText(cache).substr(6, 16), oldScene);
    Model again;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(loadWorldModel(again, records.table, scene, cache));
    // The third load reads the new cache without a message and gets the same positions.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(again.meshes[0].positions, world.meshes[0].positions);
}

std::vector<unsigned char> renderWorld(const Model& world, const TextureTable& table)
{
    // A 64 x 32 viewport over x 0 to 2 and y 0 to 1, filled by the two unit quads, one of them
    // moved to x = 1.
    glViewport(0, 0, 64, 32);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 2, 0, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_CULL_FACE);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_TEXTURE_2D);
    for (const Mesh& mesh : world.meshes) {
        glBindTexture(GL_TEXTURE_2D, table.glNames[mesh.textureIndex]);
        glBegin(GL_TRIANGLES);
        for (int32_t i = 0; i < mesh.indexCount; ++i) {
            // Texture coordinates go through the corner indices and positions through the vertex
            // indices; this needs the corner indices that textured meshes carry.
            glTexCoord2fv(&mesh.texCoords[2 * mesh.cornerTexIndices[i]]);
            glVertex3fv(&mesh.positions[4 * mesh.indices[i]]);
        }
        glEnd();
    }
    glFinish();
    std::vector<unsigned char> pixels(64 * 32 * 3);
    // Alignment 1 packs the rows tightly, so the buffer is exactly 64 x 32 x 3 bytes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 64, 32, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

TEST_F(ImportTest, ACachedStartShowsTheSamePicturesAsAnImportingStart)
{
    auto quad = [&](const std::string& picture) {
        fbx::OutputMesh mesh = textured(twoTriangles(), picture, 1, 1);
        mesh.uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        return mesh;
    };
    fbx::OutputNode terrain = meshNode("hills", quad(picture("terrain_a.bmp")));
    terrain.translation = {1, 0, 0};
    ASSERT_TRUE(import(writeScene("world.fbx", {meshNode("wall", quad(picture("wall.bmp"))), terrain}),
                       ModelKind::World));
    const std::vector<unsigned char> imported = renderWorld(records.world, records.table);

    Model cached;
    TextureTable table;
    // A fresh table with only the dial, as a later start has before it reads the cache.
    table.add("../bin/gfx/tacho.png", nullptr, 0, 0, 0);
    ASSERT_TRUE(readCache(cached, table, cache, ""));
    EXPECT_EQ(renderWorld(cached, table), imported);
    // Every test picture has blue 90, so many bytes of 90 show the textures were drawn and the
    // frame is not blank.
    EXPECT_GT(std::count(imported.begin(), imported.end(), 90), 1000) << "blue of every picture";
}

}  // namespace
