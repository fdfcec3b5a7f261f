// SPDX-License-Identifier: GPL-3.0-or-later
#include "RenderFixture.h"
#include "render/Light.h"
#include "render/Skybox.h"
#include "render/WorldBuild.h"
#include "render/WorldPaths.h"

namespace {

// Screen position of a point of the plane z = -10 seen from the origin (45 degrees, 4:3).
int screenX(float x) { return static_cast<int>(512.0f + x / (10.0f * 0.41421356f * 4.0f / 3.0f) * 512.0f); }
int screenY(float y) { return static_cast<int>(384.0f + y / (10.0f * 0.41421356f) * 384.0f); }

bool isGreen(const std::array<int, 3>& p) { return p[1] > 60 && p[1] > 2 * p[0] && p[1] > 2 * p[2]; }
bool isBlack(const std::array<int, 3>& p) { return p[0] == 0 && p[1] == 0 && p[2] == 0; }

class WorldPathTest : public RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        const int grass = addTexture("gfx/grass.bmp", {40, 200, 40});
        const int water = addTexture("gfx/wasser.bmp", {255, 0, 0});
        const int waterFirst = addTexture("wasserfall.bmp", {255, 0, 0});
        const int rock = addTexture("gfx/rock.bmp", {60, 60, 220});
        setWorld({
            square(-3, 2, -10, 1, grass),     // 0
            square(0, 2, -10, 1, -1),         // 1 untextured: binds texture 0
            square(3, 2, -10, 1, grass),      // 2 same texture as 0, after the bind of 0
            square(-3, -2, -10, 1, water),    // 3 water, never drawn
            square(0, -2, -10, 1, grass),     // 4 after the water: its own texture
            square(3, -2, -10, 1, waterFirst),// 5 water by a name that begins with the marker
            square(0, 0, 50, 1, rock),        // 6 behind the camera
            square(300, 0, -10, 1, rock),     // 7 far to the right
            Mesh(),                           // 8 no geometry
            square(0, 0, -12, 0.5f, rock),    // 9 in view, between the rows
        });
        // Each mesh its own material, so a path that misses one shows.
        for (std::size_t i = 0; i < app->resources.world.meshes.size(); ++i) {
            app->resources.world.meshes[i].diffuse = {0.4f + 0.05f * i, 0.9f - 0.05f * i, 0.6f, 1.0f};
        }
        app->resources.vboSupported = true;
        computeWorldBounds(app->resources.world);
        buildWorldBuffers(app->resources.world);
        buildWorldLists(app->resources.world, app->resources.lists);
        applyLight0(app->resources.light);
    }

    // The picture of the world through one path, with or without display lists.
    std::vector<std::uint8_t> drawPath(int path, bool lists)
    {
        app->settings.display.renderPath = path;
        app->settings.display.displayLists = lists;
        return drawWorld();
    }
};

TEST_F(WorldPathTest, EveryPathDrawsTheSamePicture)
{
    const struct {
        int path;
        bool lists;
    } variants[] = {{0, true}, {1, false}, {1, true}, {2, false}, {2, true}};
    for (bool culling : {false, true}) {
        app->settings.display.culling = culling;
        app->effects.flare.updateFrustum();
        const std::vector<std::uint8_t> reference = drawPath(0, false);
        for (const auto& variant : variants) {
            // Same vertices, order and state reach the rasterizer, so the pictures match exactly.
            EXPECT_TRUE(drawPath(variant.path, variant.lists) == reference)
                << "path " << variant.path << (variant.lists ? " with lists" : "") << ", culling " << culling;
        }
    }
}

// A square of half-width 40 at depth 400 across x as four triangles around a middle raised 30 towards
// the eye, with a coarser level of two triangles over its corners. The level's stated error is
// small, so that it is chosen from the origin.
Mesh tent(float x, int texture)
{
    Mesh mesh = square(x, 0, -400, 40, texture);
    mesh.positions.insert(mesh.positions.end(), {x, 0.0f, -370.0f, 1.0f});
    mesh.normals.insert(mesh.normals.end(), {0.8f, 0.0f, 0.6f, 0.0f});  // lit darker than the corners
    mesh.texCoords.insert(mesh.texCoords.end(), {0.5f, 0.5f});
    mesh.vertexCount = 5;
    mesh.texCoordCount = 5;
    mesh.indices = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};
    mesh.indexCount = 12;
    mesh.cornerTexIndices = mesh.indices;
    mesh.cornerTexIndexCount = 12;
    mesh.levels = {{{0, 1, 2, 0, 2, 3}, 0.01f}};
    return mesh;
}

TEST_F(RenderTest, AFarMeshIsDrawnAtItsLevelAlikeByEveryPath)
{
    const int grass = addTexture("gfx/grass.bmp", {40, 200, 40});
    setWorld({tent(-45, grass), tent(45, -1)});
    app->resources.vboSupported = true;
    computeWorldBounds(app->resources.world);
    buildWorldBuffers(app->resources.world);
    buildWorldLists(app->resources.world, app->resources.lists);
    app->settings.display.culling = false;
    app->debug.fullDetail = true;
    const std::vector<std::uint8_t> whole = drawWorld();
    app->debug.fullDetail = false;
    app->settings.display.renderPath = 0;
    const std::vector<std::uint8_t> reference = drawWorld();
    EXPECT_FALSE(reference == whole) << "the level was not drawn";
    for (int path : {0, 1, 2}) {
        for (bool lists : {false, true}) {
            app->settings.display.renderPath = path;
            app->settings.display.displayLists = lists;
            EXPECT_TRUE(drawWorld() == reference) << "path " << path << (lists ? " with lists" : "");
        }
    }
    // Another stage's world takes this one's place: the levels' lists go with the rest.
    const GLuint levelList = app->resources.lists.levelArrayLists[1][0];
    ASSERT_TRUE(glIsList(levelList));
    releaseWorldLists(app->resources.lists);
    EXPECT_FALSE(glIsList(levelList));
    EXPECT_TRUE(app->resources.lists.levelImmediateLists.empty());
}

TEST_F(WorldPathTest, TextureBindsAndTheWaterRule)
{
    app->settings.display.culling = false;
    for (int path : {0, 1, 2}) {
        const std::vector<std::uint8_t> frame = drawPath(path, false);
        SCOPED_TRACE(path);
        EXPECT_TRUE(isGreen(pixel(frame, screenX(-3), screenY(2))));
        EXPECT_FALSE(isGreen(pixel(frame, screenX(0), screenY(2)))) << "untextured mesh drew textured";
        EXPECT_FALSE(isBlack(pixel(frame, screenX(0), screenY(2))));
        EXPECT_TRUE(isGreen(pixel(frame, screenX(3), screenY(2)))) << "the bind of texture 0 was not counted";
        EXPECT_TRUE(isBlack(pixel(frame, screenX(-3), screenY(-2)))) << "water mesh drawn";
        EXPECT_TRUE(isGreen(pixel(frame, screenX(0), screenY(-2)))) << "mesh after the water lost its texture";
        EXPECT_TRUE(isBlack(pixel(frame, screenX(3), screenY(-2)))) << "water mesh drawn";
    }
}

TEST_F(WorldPathTest, CullingSkipsOnlyMeshesOutsideTheView)
{
    // Before the first refresh the planes are zero and every mesh with a size passes.
    app->settings.display.culling = true;
    drawPath(1, false);
    EXPECT_EQ(app->debug.worldMeshesDrawn, 7);

    app->effects.flare.updateFrustum();
    const std::vector<std::uint8_t> culled = drawPath(1, false);
    EXPECT_EQ(app->debug.worldMeshesDrawn, 5);  // the two behind and beside, and the empty one, are skipped
    app->settings.display.culling = false;
    EXPECT_TRUE(drawPath(1, false) == culled);
    EXPECT_EQ(app->debug.worldMeshesDrawn, 8);  // every mesh but the two water meshes
}

TEST_F(WorldPathTest, BufferObjectPathDrawsNothingWithoutTheExtension)
{
    app->resources.vboSupported = false;
    const std::vector<std::uint8_t> frame = drawPath(2, false);
    EXPECT_EQ(app->debug.worldMeshesDrawn, 0);
    EXPECT_TRUE(std::all_of(frame.begin(), frame.end(), [](std::uint8_t v) { return v == 0; }));
}

TEST_F(WorldPathTest, PathsLeaveTheClientArraysOffAndNoBufferBound)
{
    for (int path : {0, 1, 2}) {
        drawPath(path, path == 1);
        EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
        EXPECT_FALSE(glIsEnabled(GL_NORMAL_ARRAY));
        GLint bound = -1;
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING_ARB, &bound);
        EXPECT_EQ(bound, 0);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "path " << path;
    }
}

TEST_F(RenderTest, EmptyWorldDrawsNothingAndBuildsNoLists)
{
    computeWorldBounds(app->resources.world);
    buildWorldLists(app->resources.world, app->resources.lists);
    EXPECT_TRUE(app->resources.lists.immediateLists.empty());
    for (int path : {0, 1}) {
        app->settings.display.renderPath = path;
        const std::vector<std::uint8_t> frame = drawWorld();
        EXPECT_TRUE(std::all_of(frame.begin(), frame.end(), [](std::uint8_t v) { return v == 0; }));
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(RenderTest, ListTablesAreSizedFromTheWorld)
{
    setWorld(std::vector<Mesh>(2000, square(0, 0, -10, 1, -1)));
    buildWorldLists(app->resources.world, app->resources.lists);
    ASSERT_EQ(app->resources.lists.immediateLists.size(), 2000u);
    ASSERT_EQ(app->resources.lists.arrayLists.size(), 2000u);
    EXPECT_TRUE(glIsList(app->resources.lists.immediateLists[1999]));
    EXPECT_TRUE(glIsList(app->resources.lists.arrayLists[1999]));
    EXPECT_NE(app->resources.lists.immediateLists[1999], app->resources.lists.arrayLists[0]);
}

}  // namespace

namespace {

// A flag of one square in the plane x = 0: the flag's turn about +y shows it to a camera on +z.
Model flagModel(int texture)
{
    Mesh mesh = square(0, 0, 0, 1, texture);
    for (std::size_t v = 0; v < mesh.positions.size(); v += 4) {
        std::swap(mesh.positions[v], mesh.positions[v + 2]);
    }
    Model flag;
    flag.meshes = {Mesh(), mesh};  // the first slot without geometry
    flag.count = 2;
    return flag;
}

BoundingBox boxWithMin(float x, float y, float z)
{
    BoundingBox box;
    box.min = Vector4(x, y, z);
    box.max = Vector4(x + 40, y + 40, z + 40);
    return box;
}

TEST_F(RenderTest, FlagsStandAtTheSecondAndTheLastCheckpoint)
{
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    const int grass = addTexture("flag.bmp", {40, 200, 40});
    const Model startFlag = flagModel(grass);
    const Model finishFlag = flagModel(grass);
    CheckpointList course;
    // Checkpoint 1 puts the start flag at (-2, 0, -10), the last one the finish flag at (2, 0, -10).
    course.boxes = {boxWithMin(500, 0, 0), boxWithMin(-29, -16, -32), boxWithMin(500, 0, 0), boxWithMin(-19, -16, -25)};
    // Courses too short for a second checkpoint draw what they can and read nothing past the list.
    for (int count : {0, 1, 4}) {
        course.count = count;
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        drawFlags(course, startFlag, finishFlag, app->resources.textures);
        const std::vector<std::uint8_t> frame = readBackBuffer();
        SCOPED_TRACE(count);
        EXPECT_EQ(isGreen(pixel(frame, screenX(-2), screenY(0))), count == 4);
        EXPECT_EQ(isGreen(pixel(frame, screenX(2), screenY(0))), count == 4);
        EXPECT_TRUE(isBlack(pixel(frame, screenX(0), screenY(0))));
        EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace

namespace {

// The sky drawn behind the opaque world looks as the sky drawn first under it did, and leaves
// the depth buffer, the lighting and the depth range as they were.
TEST_F(RenderTest, SkyBehindTheWorldLooksAsTheSkyDrawnFirst)
{
    const int grass = addTexture("grass.bmp", {40, 200, 40});
    setWorld({square(-3, 0, -10, 1, grass), square(2, 0, -12, 2, -1)});
    computeWorldBounds(app->resources.world);
    Skybox sky;
    const std::array<unsigned char, 3> colours[6] = {{200, 0, 0},   {0, 200, 0},   {0, 0, 200},
                                                     {200, 200, 0}, {0, 200, 200}, {200, 0, 200}};
    for (int face = 0; face < 6; ++face) {
        sky.textures[face] = app->resources.textures.glNames[addTexture("sky" + std::to_string(face), colours[face])];
    }
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    sky.draw(0, 0, 0, 100, 100, 100);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    app->settings.display.renderPath = 1;
    ::drawWorld(*app, shownCamera(app->views));
    const std::vector<std::uint8_t> skyFirst = readBackBuffer();

    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ::drawWorld(*app, shownCamera(app->views));
    std::vector<float> depthBefore(1024 * 768), depthAfter(1024 * 768);
    glReadPixels(0, 0, 1024, 768, GL_DEPTH_COMPONENT, GL_FLOAT, depthBefore.data());
    sky.drawBehind(0, 0, 0, 100, 100, 100);
    glReadPixels(0, 0, 1024, 768, GL_DEPTH_COMPONENT, GL_FLOAT, depthAfter.data());
    const std::vector<std::uint8_t> skyBehind = readBackBuffer();

    EXPECT_TRUE(skyFirst == skyBehind);
    EXPECT_TRUE(depthBefore == depthAfter);
    EXPECT_EQ(pixel(skyBehind, 10, 10), (std::array<int, 3>{200, 0, 0}));  // the face ahead (-z), past the world
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    GLfloat range[2] = {};
    glGetFloatv(GL_DEPTH_RANGE, range);
    EXPECT_EQ(range[0], 0.0f);
    EXPECT_EQ(range[1], 1.0f);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
