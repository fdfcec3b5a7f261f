// SPDX-License-Identifier: GPL-3.0-or-later
#include <IL/il.h>
#include <cmath>
#include <gtest/gtest.h>
#include "ContentFiles.h"
#include "content/ModelCache.h"
#include "platform/files.h"

namespace {

const std::string dialName = "../bin/gfx/tacho.png";

// A table holding only the dial's name, as the effect textures leave it before any model.
TextureTable dialOnlyTable()
{
    // Slot 0 holds the dial, so a mesh whose textureIndex is left at 0 names the dial's picture.
    TextureTable table;
    table.names[0] = dialName;
    table.count = 1;
    return table;
}

Mesh triangleMesh()
{
    Mesh mesh;
    mesh.vertexCount = 3;
    // Each vertex has four floats: positions end in 1 and normals in 0. The values 0.1234567 and
    // 9.0000004 carry more digits than six decimals hold, so a round trip shows rounding.
    mesh.positions = {0.1234567f, -2.0f, 3.5f, 1.0f, 4.0f, 5.0f, 6.0f, 1.0f, 7.0f, 8.0f, 9.0000004f, 1.0f};
    mesh.normals = {0.0f, 1.0f, 0.0f, 0.0f, 0.5f, 0.5f, 0.7071068f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f};
    mesh.texCoordCount = 3;
    mesh.texCoords = {0.0f, 0.0f, 1.0f, 0.0f, 0.25f, 0.75f};
    mesh.indexCount = 3;
    mesh.indices = {0, 1, 2};
    mesh.color = {0.2, 0.4, 0.6, 1.0};
    mesh.ambient = {0.2f, 0.2f, 0.2f, 1.0f};
    mesh.diffuse = {0.8f, 0.8f, 0.8f, 1.0f};
    mesh.specular = {0.0f, 0.0f, 0.0f, 1.0f};
    mesh.shininess = 12.5f;
    return mesh;
}

float sixDecimals(float value)
{
    // The rounding is done in double, as six-decimal text would round it: 0.1234567 becomes
    // 0.123457, and 9.0000004 becomes 9.
    return static_cast<float>(std::round(static_cast<double>(value) * 1e6) / 1e6);
}

// The hash digits of the scene the test's caches say they were made from.
const std::string scene = "0123456789abcdef";

struct CacheTest : testing::Test {
    // Each test gets its own scratch folder and writes world.rdx inside it.
    std::filesystem::path folder = scratchFolder();
    std::string path = (folder / "world.rdx").string();
};

TEST_F(CacheTest, WritesTheByteExactFormat)
{
    Model world;
    world.allocate(2);
    world.meshes[0] = triangleMesh();
    ASSERT_TRUE(writeCache(world, dialOnlyTable(), path, scene));
    // The scene line comes first, then the mesh count. Each mesh then has its texture index and
    // name, and its colour in reverse order (0.2, 0.4, 0.6, 1 is written 1, 0.6, 0.4, 0.2). The
    // vertex line gives x, nx, y, ny, z, nz per vertex with no fourth components. Every data line
    // ends with the count for the next line, and a blank line closes each mesh. The second mesh,
    // left default, still names the dial.
    EXPECT_EQ(readText(path),
              "scene 0123456789abcdef\r\r\n"
              "2\r\r\n"
              "0, ../bin/gfx/tacho.png\r\r\n"
              "1.000000,0.600000,0.400000,0.200000\r\r\n"
              "0.200000,0.200000,0.200000,1.000000,0.800000,0.800000,0.800000,1.000000,"
              "0.000000,0.000000,0.000000,1.000000,12.500000\r\r\n"
              "3\r\r\n"
              "0.123457,0.000000,-2.000000,1.000000,3.500000,0.000000,"
              "4.000000,0.500000,5.000000,0.500000,6.000000,0.707107,"
              "7.000000,1.000000,8.000000,0.000000,9.000000,0.000000,3\r\r\n"
              "0.000000,0.000000,1.000000,0.000000,0.250000,0.750000,3\r\r\n"
              "0,1,2,0\r\r\n"
              "0\r\r\n"
              "\r\r\n"
              "0, ../bin/gfx/tacho.png\r\r\n"
              "1.000000,1.000000,1.000000,1.000000\r\r\n"
              "0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,"
              "0.000000,0.000000,0.000000,0.000000,0.000000\r\r\n"
              "0\r\r\n0\r\r\n0\r\r\n0\r\r\n0\r\r\n\r\r\n");
    // A successful write leaves nothing at the temporary path beside the target.
    EXPECT_FALSE(std::filesystem::exists(platform::temporaryPathFor(path)));
}

TEST_F(CacheTest, RoundTripRoundsToSixDecimalsAndRestoresFourthComponents)
{
    Model world;
    world.allocate(2);
    world.meshes[0] = triangleMesh();
    // With six indices there are two triangles, so a level of three indices is a shorter triangle
    // list. The level errors 0.0625 and 1.5 do not decrease, which the reader requires.
    world.meshes[0].indices = {2, 1, 0, 0, 1, 2};
    world.meshes[0].indexCount = 6;
    world.meshes[0].levels = {{{1, 2, 0}, 0.0625f}, {{}, 1.5f}};
    world.meshes[0].cornerTexIndexCount = 2;
    world.meshes[0].cornerTexIndices = {2, 1};
    TextureTable table = dialOnlyTable();
    ASSERT_TRUE(writeCache(world, table, path, scene));

    Model read;
    ASSERT_TRUE(readCache(read, table, path, scene));
    ASSERT_EQ(read.count, 2);
    const Mesh& original = world.meshes[0];
    const Mesh& mesh = read.meshes[0];
    ASSERT_EQ(mesh.vertexCount, 3);
    for (int v = 0; v < 3; ++v) {
        for (int axis = 0; axis < 3; ++axis) {
            // Only x, y and z pass through the text, so each comes back rounded to six decimals.
            EXPECT_FLOAT_EQ(mesh.positions[4 * v + axis], sixDecimals(original.positions[4 * v + axis]));
            EXPECT_FLOAT_EQ(mesh.normals[4 * v + axis], sixDecimals(original.normals[4 * v + axis]));
        }
        // The fourth components are not in the file; reading sets 1 for positions and 0 for
        // normals.
        EXPECT_EQ(mesh.positions[4 * v + 3], 1.0f);
        EXPECT_EQ(mesh.normals[4 * v + 3], 0.0f);
    }
    EXPECT_EQ(mesh.texCoords, original.texCoords);
    EXPECT_EQ(mesh.indices, original.indices);
    ASSERT_EQ(mesh.levels.size(), 2u);
    for (std::size_t level = 0; level < 2; ++level) {
        EXPECT_EQ(mesh.levels[level].indices, original.levels[level].indices);
        // Both 0.0625 and 1.5 print exactly with six decimals, so they compare equal, not just
        // close.
        EXPECT_EQ(mesh.levels[level].error, original.levels[level].error);
    }
    EXPECT_EQ(mesh.cornerTexIndexCount, 2);
    EXPECT_EQ(mesh.cornerTexIndices, (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(mesh.color, original.color);
    EXPECT_EQ(mesh.ambient, original.ambient);
    EXPECT_EQ(mesh.diffuse, original.diffuse);
    EXPECT_EQ(mesh.shininess, 12.5f);
    // The mesh names texture slot 0 and reads back untextured.
    EXPECT_FALSE(mesh.textured);

    const Mesh& empty = read.meshes[1];
    EXPECT_EQ(empty.vertexCount + empty.texCoordCount + empty.indexCount + empty.cornerTexIndexCount, 0);
    EXPECT_TRUE(empty.positions.empty());
    // Both meshes name the dial already in slot 0, so reading adds no entry to the table.
    EXPECT_EQ(table.count, 1);
}

TEST_F(CacheTest, ZeroMeshesWriteOnlyTheSceneAndTheCount)
{
    Model world;
    ASSERT_TRUE(writeCache(world, TextureTable{}, path, scene));
    // With no meshes, the file is only the scene line and the count 0, and it reads back as an
    // empty Model.
    EXPECT_EQ(readText(path), "scene 0123456789abcdef\r\r\n0\r\r\n");
    Model read;
    TextureTable table;
    ASSERT_TRUE(readCache(read, table, path, scene));
    EXPECT_EQ(read.count, 0);
    EXPECT_TRUE(read.meshes.empty());
}

TEST_F(CacheTest, AnyLineEndStyleReadsTheSame)
{
    Model world;
    world.allocate(1);
    world.meshes[0] = triangleMesh();
    TextureTable table = dialOnlyTable();
    ASSERT_TRUE(writeCache(world, table, path, scene));
    const std::string original = readText(path);
    // Rebuilds the file once with each line end: "\n", "\r\n", and the written "\r\r\n" itself.
    for (const std::string lineEnd : {"\n", "\r\n", "\r\r\n"}) {
        std::string text;
        // The written file ends in "\r\r\n", so the last find hits the final terminator and next +
        // 3 reaches size(). Stepping three past each terminator moves to the start of the next
        // line.
        for (std::size_t at = 0, next; at < original.size(); at = next + 3) {
            next = original.find("\r\r\n", at);
            text += original.substr(at, next - at) + lineEnd;
        }
        writeText(path, text);
        Model read;
        ASSERT_TRUE(readCache(read, table, path, scene)) << "line end of " << lineEnd.size() << " bytes";
        ASSERT_EQ(read.count, 1);
        EXPECT_EQ(read.meshes[0].indices, world.meshes[0].indices);
        EXPECT_FLOAT_EQ(read.meshes[0].positions[0], 0.123457f);
        EXPECT_EQ(read.meshes[0].texCoords, world.meshes[0].texCoords);
    }
}

TEST_F(CacheTest, WriterRefusesNamesTheFormatCannotHold)
{
    Model world;
    world.allocate(1);
    TextureTable table = dialOnlyTable();
    // The space in the name makes the first write fail. The second fails because textureIndex 5
    // lies beyond the one-name table. The third fails because its folder does not exist.
    table.names[0] = "../bin/gfx/my picture.png";
    testing::internal::CaptureStderr();
    EXPECT_FALSE(writeCache(world, table, path, scene));
    world.meshes[0].textureIndex = 5;
    EXPECT_FALSE(writeCache(world, dialOnlyTable(), path, scene));
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_NE(messages.find(path), std::string::npos);
    // A refused write leaves no file at the target path.
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(writeCache(Model{}, table, (folder / "missing" / "world.rdx").string(), scene));
}

TEST_F(CacheTest, ReplacingAnOldCacheLeavesNoTemporaryFile)
{
    writeText(path, "garbage");
    ASSERT_TRUE(writeCache(Model{}, TextureTable{}, path, scene));
    EXPECT_EQ(readText(path), "scene 0123456789abcdef\r\r\n0\r\r\n");
    // Only world.rdx is left in the folder: the garbage file was replaced, and no temporary file
    // remains.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

struct CorruptCase {
    const char* text;
    const char* fault;
};

const std::string sceneLine = "scene " + scene + "\r\n";
// The header has one mesh with texture 0 named x.png, plus its colour and material lines. It uses
// "\r\n" line ends, which the reader also accepts.
const std::string header = sceneLine + "1\r\n0, x.png\r\n1,1,1,1\r\n0,0,0,1,0,0,0,1,0,0,0,1,0\r\n";
// One vertex and two triangles on it, up to the level count.
const std::string sixIndices = header + "1\r\n0,0,0,0,0,0,0\r\n6\r\n0,0,0,0,0,0,6\r\n";

TEST_F(CacheTest, CorruptFilesAreRefusedWithOneLineNamingFileAndFault)
{
    const std::string tooLong(256, 'a');
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "line 1: file ends early"},
        {"2\r\n", "line 1: no scene line: a cache of an older version of the game"},
        {"scene fedcba9876543210\r\n0\r\n", "line 1: made from another version of the scene (fedcba9876543210)"},
        {sceneLine + "x", "line 2: expected a whole number"},
        {sceneLine + "-1\r\n", "negative mesh count"},
        {sceneLine + "2000000000\r\n", "mesh count 2000000000 exceeds what the file holds"},
        {sceneLine + "1\r\n0 x.png\r\n1,1,1,1\r\n0,0,0,1,0,0,0,1,0,0,0,1,0\r\n0\r\n0\r\n0\r\n0\r\n\r\n",
         "line 3: expected a comma"},
        {sceneLine + "1\r\n0, " + tooLong + "\r\n", "name longer than 255 characters"},
        {header + "1000\r\n0,0,0,0,0,0,0\r\n0\r\n\r\n", "vertex count 1000 exceeds what the file holds"},
        {header + "1\r\n0,0,0,0,0,0,0\r\n3\r\n0,0,5,0\r\n\r\n", "index 5 outside the 1 vertices"},
        {header + "1\r\n0,0,0,0,0,0,0\r\n3\r\n0,0,0,4\r\n\r\n", "corner count 4 does not fit the index count 3"},
        {header + "0\r\n0\r\n0\r\n0\r\n0\r\n\r\n7\r\n", "line 12: more data after the last mesh"},
        {sixIndices + "1000\r\n", "level count 1000 exceeds what the file holds"},
        {sixIndices + "1\r\n0.5,3\r\n0,0,1,\r\n", "index 1 outside the 1 vertices"},
        {sixIndices + "1\r\n0.5,6\r\n0,0,0,0,0,0,\r\n", "level index count 6 not a shorter triangle list"},
        {sixIndices + "1\r\n0.5,2\r\n0,0,\r\n", "level index count 2 not a shorter triangle list"},
        {sixIndices + "2\r\n0.5,3\r\n0,0,0,\r\n0.25,0\r\n", "level error not a finite number at least the one before"},
        {sixIndices + "1\r\n-1,0\r\n", "level error not a finite number at least the one before"},
        {header + "1\r\n0,0,0,0,0,0,0\r\n3\r\n0,0,", "file ends early"},
        {header + "1\r\n0,0,0,0,0,0,", "file ends early"},
        {sceneLine + "1\r\n1, x.png\r\n1,1,1,1\r\n0,0,0,1,0,0,0,1,0,0,0,1,0\r\n1\r\n0,0,0,0,0,0,0\r\n3\r\n0,0,0,0\r\n",
         "textured mesh without texture coordinates for every vertex and corner"},
    };
    // Each case uses a fresh Model and TextureTable. A refused file must leave both at count 0 and
    // print exactly one line that starts with the path and ": ".
    for (const auto& [text, fault] : cases) {
        writeText(path, text);
        Model world;
        TextureTable table;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(readCache(world, table, path, scene)) << fault;
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_EQ(message.find(path + ": "), 0u) << message;
        EXPECT_NE(message.find(fault), std::string::npos) << message;
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        EXPECT_EQ(world.count, 0);
        EXPECT_EQ(table.count, 0);
    }
    Model world;
    TextureTable table;
    testing::internal::CaptureStderr();
    // An absent file is refused with "cannot read" after its name.
    EXPECT_FALSE(readCache(world, table, (folder / "absent.rdx").string(), scene));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("absent.rdx: cannot read"), std::string::npos);
}

TEST_F(CacheTest, MeshesNamingTheSamePictureShareOneTexture)
{
    // Reading a textured mesh loads its picture, so a GL context and DevIL must be ready first.
    useSharedGl();
    ilInit();
    const std::string picture = (folder / "stone.bmp").string();
    // A 4 x 2 picture whose red is the column and green the row.
    writeBmp(picture, 4, 2, [](int x, int y) { return std::vector<uint8_t>{uint8_t(x), uint8_t(y), 0}; });
    Model world;
    world.allocate(3);
    for (Mesh& mesh : world.meshes) {
        mesh = triangleMesh();
        mesh.textured = true;
        mesh.textureIndex = 1;
        mesh.cornerTexIndexCount = 3;
        mesh.cornerTexIndices = mesh.indices;
    }
    // The third mesh names slot 0 and is untextured, but it keeps its three corner indices.
    world.meshes[2].textured = false;
    world.meshes[2].textureIndex = 0;
    TextureTable names = dialOnlyTable();
    names.names[1] = picture;
    names.count = 2;
    ASSERT_TRUE(writeCache(world, names, path, scene));

    // The table starts with only the dial. The picture named by two meshes is added once, in slot
    // 1, and both meshes point at it.
    TextureTable table = dialOnlyTable();
    Model read;
    ASSERT_TRUE(readCache(read, table, path, scene));
    EXPECT_EQ(table.count, 2);
    EXPECT_EQ(table.names[1], picture);
    EXPECT_EQ(read.meshes[0].textureIndex, 1);
    EXPECT_EQ(read.meshes[1].textureIndex, 1);
    EXPECT_TRUE(read.meshes[1].textured);
    EXPECT_FALSE(read.meshes[2].textured);
    EXPECT_EQ(read.meshes[2].cornerTexIndexCount, 3);
}

}  // namespace
