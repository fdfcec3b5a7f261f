// SPDX-License-Identifier: GPL-3.0-or-later
#include <GL/gl.h>
#include <IL/il.h>
#include <IL/ilu.h>
#include <gtest/gtest.h>
#include "ContentFiles.h"
#include "content/EffectTextures.h"
#include "content/ModelTexture.h"
#include "content/Picture.h"
#include "content/TextureTable.h"
#include "platform/bmp/bmp.h"

namespace {

// Gives each pixel distinct bytes from its position so that order checks can tell pixels apart,
// for example (2, 1) gives {21, 101, 202}; x only reaches 0 to 3 and y 0 to 3 in these tests, so
// the bytes stay below 256.
std::vector<uint8_t> gradient(int x, int y)
{
    return {uint8_t(10 * x + y), uint8_t(100 + y), uint8_t(200 + x)};
}

TEST(BmpReader, ReadsPaddedRowsBottomUpAsRgb)
{
    const auto path = scratchFolder() / "odd.bmp";
    // Three pixels of three bytes make nine-byte rows, which the BMP layout pads to twelve, so the
    // reader has to skip three bytes at the end of each row.
    writeBmp(path, 3, 2, gradient);
    std::string error;
    // On failure readBmp returns an empty optional and writes the reason into error, which the
    // assertion prints.
    const std::optional<BmpImage> image = readBmp(path.string(), error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, 3);
    EXPECT_EQ(image->height, 2);
    // Bottom row (y = 1 from the top) first, packed without the file's row padding.
    EXPECT_EQ(image->pixels, (std::vector<unsigned char>{1, 101, 200, 11, 101, 201, 21, 101, 202,
                                                         0, 100, 200, 10, 100, 201, 20, 100, 202}));
}

TEST(BmpReader, RefusesEverythingButUncompressedBottomUp24Bit)
{
    const auto folder = scratchFolder();
    const auto path = folder / "picture.bmp";
    writeBmp(path, 4, 4, gradient);
    const std::string good = readText(path);
    // Copies the good file and overwrites bytes starting at a file offset; in the BMP layout,
    // offset 14 holds the info header size, 18 the width, 22 the height, 28 the bits per pixel and
    // 30 the compression, all little-endian.
    auto patched = [&](std::size_t at, std::vector<uint8_t> bytes) {
        std::string text = good;
        for (std::size_t i = 0; i < bytes.size(); ++i) text[at + i] = static_cast<char>(bytes[i]);
        return text;
    };
    // Each case pairs a file text with a piece of the expected message. The height bytes fc ff ff
    // ff read as -4, which marks a top-down file. A width of 0x7fffffff asks for far more pixel
    // bytes than the file holds, and a header size of 12 is the short core header.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"GIF89a", "not a BMP file"},
        {patched(28, {32}), "only uncompressed 24-bit"},
        {patched(30, {1}), "only uncompressed 24-bit"},
        {patched(22, {0xfc, 0xff, 0xff, 0xff}), "top-down"},
        {patched(18, {0, 0, 0, 0}), "no pixels"},
        {patched(18, {0xff, 0xff, 0xff, 0x7f}), "shorter than its pixels"},
        {good.substr(0, good.size() - 1), "shorter than its pixels"},
        {patched(14, {12}), "unsupported BMP header"},
    };
    // All cases reuse one path, so each write replaces the previous case's file.
    for (const auto& [text, fault] : cases) {
        writeText(path, text);
        std::string error;
        EXPECT_FALSE(readBmp(path.string(), error));
        // Only a substring is checked, so the rest of the message may carry more detail.
        EXPECT_NE(error.find(fault), std::string::npos) << error << " instead of " << fault;
    }
    std::string error;
    // A missing file gets the exact message, not just a substring.
    EXPECT_FALSE(readBmp((folder / "absent.bmp").string(), error));
    EXPECT_EQ(error, "cannot open the file");
}

TEST(PictureOrientation, QuarterTurnMatchesTheImageLibraryOnSquaresAndSwapsSidesOtherwise)
{
    // DevIL and its utility library need initialising before any image call.
    ilInit();
    iluInit();
    Picture square{5, 5, 3, {}};
    // Bytes 0 to 74 fill the 5 by 5 RGB picture with distinct values, so any misplaced byte shows
    // in the comparison.
    for (int i = 0; i < 75; ++i) square.pixels.push_back(static_cast<unsigned char>(i));
    ILuint id = 0;
    ilGenImages(1, &id);
    ilBindImage(id);
    ilTexImage(5, 5, 1, 3, IL_RGB, IL_UNSIGNED_BYTE, square.pixels.data());
    iluRotate(90.0f);
    // The rotated bytes are copied out before the library image is deleted.
    const std::vector<unsigned char> library(ilGetData(), ilGetData() + 75);
    ilDeleteImages(1, &id);
    rotateQuarter(square);
    EXPECT_EQ(square.pixels, library);

    // Rows in memory: (a b c) then (d e f); turned: (d a), (e b), (f c).
    Picture wide{3, 2, 1, {'a', 'b', 'c', 'd', 'e', 'f'}};
    rotateQuarter(wide);
    EXPECT_EQ(wide.width, 2);
    EXPECT_EQ(wide.height, 3);
    EXPECT_EQ(std::string(wide.pixels.begin(), wide.pixels.end()), "daebfc");
    // Reversing the row order turns (d a), (e b), (f c) into (f c), (e b), (d a).
    flipVertically(wide);
    EXPECT_EQ(std::string(wide.pixels.begin(), wide.pixels.end()), "fcebda");
}

// Leaves the texture bound to GL_TEXTURE_2D as a side effect.
GLint textureParameter(GLuint texture, GLenum name)
{
    glBindTexture(GL_TEXTURE_2D, texture);
    GLint value = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
    return value;
}

// GL reports width 0 for a level that holds no image, which the tests use to tell whether mipmaps
// were built.
GLint levelWidth(GLuint texture, int level)
{
    glBindTexture(GL_TEXTURE_2D, texture);
    GLint width = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &width);
    return width;
}

// The caller passes the level-0 size, since the buffer is sized from it and GL writes into it
// unchecked.
std::vector<unsigned char> textureRgb(GLuint texture, int width, int height)
{
    glBindTexture(GL_TEXTURE_2D, texture);
    std::vector<unsigned char> pixels(3 * static_cast<std::size_t>(width) * height);
    // A pack alignment of 1 keeps rows tight; with the default of 4, a two-pixel row of 6 bytes
    // would be padded to 8 and overrun the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// add returns the entry's index, and adding a name that is already present returns the existing
// index without a new entry; names match only in full and with the same case.
TEST(TextureTableGl, NamesAreExactAndAddedOnce)
{
    useSharedGl();
    TextureTable table;
    const unsigned char rgba[4 * 4] = {255, 0, 0, 255};
    const unsigned char rgb[3 * 8 * 8] = {};
    EXPECT_EQ(table.find("../bin/gfx/tacho.png"), -1);
    // With format GL_RGBA the 2 by 2 picture gets a single level, linear filters and edge
    // clamping.
    EXPECT_EQ(table.add("../bin/gfx/tacho.png", rgba, 2, 2, GL_RGBA), 0);
    // With format 0 the 8 by 8 data is mipmapped, so level 3 is 1 pixel wide (8, 4, 2, 1).
    EXPECT_EQ(table.add("../bin/gfx/Tacho.png", rgb, 8, 8, 0), 1);
    EXPECT_EQ(table.add("../bin/gfx/tacho.png", rgb, 8, 8, 0), 0);
    EXPECT_EQ(table.count, 2);
    EXPECT_EQ(table.find("../bin/gfx/Tacho.png"), 1);
    EXPECT_EQ(table.find("tacho.png"), -1);

    EXPECT_EQ(levelWidth(table.glNames[0], 0), 2);
    // The single picture has no level 1.
    EXPECT_EQ(levelWidth(table.glNames[0], 1), 0);
    EXPECT_EQ(textureParameter(table.glNames[0], GL_TEXTURE_MIN_FILTER), GL_LINEAR);
    EXPECT_EQ(textureParameter(table.glNames[0], GL_TEXTURE_MAG_FILTER), GL_LINEAR);
    EXPECT_EQ(levelWidth(table.glNames[1], 3), 1);
    EXPECT_EQ(textureParameter(table.glNames[1], GL_TEXTURE_MIN_FILTER), GL_LINEAR_MIPMAP_LINEAR);
    EXPECT_EQ(textureParameter(table.glNames[1], GL_TEXTURE_MAG_FILTER), GL_LINEAR);
    // A single picture is clamped at its edges; a mipmapped model texture tiles.
    EXPECT_EQ(textureParameter(table.glNames[0], GL_TEXTURE_WRAP_T), GL_CLAMP_TO_EDGE);
    EXPECT_EQ(textureParameter(table.glNames[1], GL_TEXTURE_WRAP_T), GL_REPEAT);
}

TEST(TextureTableGl, TheHundredAndTwentyNinthTextureIsRefused)
{
    useSharedGl();
    TextureTable table;
    // Null pixels with zero size still take up an entry, which fills all 128 entries quickly.
    for (int i = 0; i < TextureTable::capacity; ++i) ASSERT_EQ(table.add(std::to_string(i), nullptr, 0, 0, 0), i);
    testing::internal::CaptureStderr();
    // A refused add returns -1, reports on stderr and leaves count unchanged.
    EXPECT_EQ(table.add("one more", nullptr, 0, 0, 0), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "one more: texture not loaded, the texture table is full (128 entries)\n");
    EXPECT_EQ(table.count, TextureTable::capacity);
    // Even in a full table, a name already present is answered with its index.
    EXPECT_EQ(table.add("127", nullptr, 0, 0, 0), 127);
}

// applyFilter takes a magnification mode and a mipmap mode. Magnification 0 gives nearest and 1
// gives linear. Mipmap 0 reuses the magnification filter for minification, 1 gives
// nearest-mipmap-nearest and 2 gives linear-mipmap-linear whatever the magnification.
TEST(TextureTableGl, FilterModesSetEveryModelTextureButTheSpeedometer)
{
    useSharedGl();
    TextureTable table;
    const unsigned char pixels[3 * 4 * 4] = {};
    table.add("../bin/gfx/tacho.png", pixels, 2, 2, GL_RGBA);
    table.add("../bin/gfx/nadel.png", pixels, 2, 2, GL_RGBA);
    table.add("road.png", pixels, 4, 4, 0);
    table.add("grass.png", pixels, 4, 4, 0);
    struct Case {
        int magnification, mipmap;
        GLint mag, min;
    };
    // Order matters: the case {7, 9} expects the linear filters that the case before it left
    // behind.
    const Case cases[] = {
        {0, 0, GL_NEAREST, GL_NEAREST},
        {1, 2, GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR},
        {0, 1, GL_NEAREST, GL_NEAREST_MIPMAP_NEAREST},
        {1, 0, GL_LINEAR, GL_LINEAR},
        {7, 9, GL_LINEAR, GL_LINEAR},  // other modes leave the last filters in place
        {0, 2, GL_NEAREST, GL_LINEAR_MIPMAP_LINEAR},
    };
    for (const Case& c : cases) {
        table.applyFilter(c.magnification, c.mipmap);
        for (int entry : {2, 3}) {
            EXPECT_EQ(textureParameter(table.glNames[entry], GL_TEXTURE_MAG_FILTER), c.mag) << c.magnification;
            EXPECT_EQ(textureParameter(table.glNames[entry], GL_TEXTURE_MIN_FILTER), c.min) << c.mipmap;
        }
        // Entries 0 and 1 keep linear filters under every mode.
        for (int entry : {0, 1}) {
            EXPECT_EQ(textureParameter(table.glNames[entry], GL_TEXTURE_MAG_FILTER), GL_LINEAR);
            EXPECT_EQ(textureParameter(table.glNames[entry], GL_TEXTURE_MIN_FILTER), GL_LINEAR);
        }
    }
}

TEST(ModelTextureGl, TerrainPicturesAreTurnedAndReadFromOneLevelOthersFlippedMissingOnesStayUntextured)
{
    useSharedGl();
    ilInit();
    const auto folder = scratchFolder();
    const std::string road = (folder / "road.bmp").string();
    const std::string terrain = (folder / "terrain.bmp").string();
    // Two pixels wide: six-byte rows, which GL's default row alignment would misread.
    writeBmp(road, 2, 4, gradient);
    writeBmp(terrain, 2, 4, gradient);
    TextureTable table;
    // The road entry is expected to be mipmapped with linear blending, while the terrain entry is
    // turned a quarter and blends within one level.
    const int32_t roadIndex = loadModelTexture(table, road);
    const int32_t terrainIndex = loadModelTexture(table, terrain);
    ASSERT_EQ(table.count, 2);

    // Top row first once loaded; flipped for upload, so GL gets the bottom row first.
    std::vector<unsigned char> expectedRoad;
    for (int y = 3; y >= 0; --y)
        for (int x = 0; x < 2; ++x) {
            const auto c = gradient(x, y);
            expectedRoad.insert(expectedRoad.end(), c.begin(), c.end());
        }
    EXPECT_EQ(textureRgb(table.glNames[roadIndex], 2, 4), expectedRoad);

    // Turned: new row r, column c is the top-first row (3 - c), column r.
    std::vector<unsigned char> expectedTerrain;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c) {
            // For example, new row 0, column 0 takes gradient(0, 3), which is {3, 103, 200}.
            const auto colour = gradient(r, 3 - c);
            expectedTerrain.insert(expectedTerrain.end(), colour.begin(), colour.end());
        }
    // Turning swaps the sides, so the 2 by 4 picture becomes 4 wide and 2 high.
    EXPECT_EQ(levelWidth(table.glNames[terrainIndex], 0), 4);
    EXPECT_EQ(textureRgb(table.glNames[terrainIndex], 4, 2), expectedTerrain);
    // The ground is read from its nearest mipmap level; everything else blends two.
    EXPECT_EQ(textureParameter(table.glNames[roadIndex], GL_TEXTURE_MIN_FILTER), GL_LINEAR_MIPMAP_LINEAR);
    EXPECT_EQ(textureParameter(table.glNames[terrainIndex], GL_TEXTURE_MIN_FILTER), GL_LINEAR_MIPMAP_NEAREST);

    testing::internal::CaptureStderr();
    const std::string missing = (folder / "gone.png").string();
    // A missing picture still gets an entry without an image, with level-0 width 0. Loading the
    // same name again returns that entry and prints nothing, so the message appears once.
    EXPECT_EQ(loadModelTexture(table, missing), 2);
    EXPECT_EQ(loadModelTexture(table, missing), 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), missing + ": picture missing or unreadable, drawn untextured\n");
    EXPECT_EQ(levelWidth(table.glNames[2], 0), 0);
}

TEST(ModelTextureGl, BackslashesInSceneNamesOpenTheFile)
{
    useSharedGl();
    ilInit();
    const auto folder = scratchFolder();
    std::filesystem::create_directories(folder / "maps");
    writeBmp(folder / "maps" / "wall.bmp", 2, 2, gradient);
    const auto previous = std::filesystem::current_path();
    // The relative name resolves against the working directory, which is restored right after the
    // load so that later tests run from the original folder.
    std::filesystem::current_path(folder);
    TextureTable table;
    testing::internal::CaptureStderr();
    const int32_t index = loadModelTexture(table, "maps\\wall.bmp");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    std::filesystem::current_path(previous);
    // The entry keeps the name as given, backslashes included, even though the file was opened
    // through it.
    EXPECT_EQ(table.names[index], "maps\\wall.bmp");
    EXPECT_EQ(levelWidth(table.glNames[index], 0), 2);
}

// The effect pictures live below ../bin/gfx of the working directory.
struct EffectTexturesTest : testing::Test {
    // Each fixture instance gets its own scratch folder and remembers the working directory to
    // restore.
    std::filesystem::path folder = scratchFolder();
    std::filesystem::path previous = std::filesystem::current_path();
    TextureTable table;
    EffectTextures effects;

    void SetUp() override
    {
        useSharedGl();
        ilInit();
        // bin and run are siblings, so "../bin/gfx" seen from run reaches the pictures.
        std::filesystem::create_directories(folder / "bin" / "gfx");
        std::filesystem::create_directories(folder / "run");
        std::filesystem::current_path(folder / "run");
    }
    void TearDown() override { std::filesystem::current_path(previous); }

    // Only the first two pixels are given; the rest of the array is zero-initialised.
    void writePng(const std::string& name)
    {
        const unsigned char rgba[2 * 2 * 4] = {255, 0, 0, 255, 0, 255, 0, 128};
        ILuint id = 0;
        ilGenImages(1, &id);
        ilBindImage(id);
        ilTexImage(2, 2, 1, 4, IL_RGBA, IL_UNSIGNED_BYTE, const_cast<unsigned char*>(rgba));
        // Without this flag, DevIL refuses to save over an existing file.
        ilEnable(IL_FILE_OVERWRITE);
        ASSERT_TRUE(ilSaveImage(("../bin/gfx/" + name).c_str()));
        ilDeleteImages(1, &id);
    }
};

// Four effect BMPs and the tacho picture are written; BigGlow3, HardGlow2, Streaks4 and nadel are
// left missing on purpose.
TEST_F(EffectTexturesTest, SpeedometerTakesEntriesZeroAndOneAndMissingPicturesStayZero)
{
    for (const char* name : {"menu.bmp", "Halo3.bmp", "blase.bmp", "water.bmp"}) {
        writeBmp(folder / "bin" / "gfx" / name, 4, 4, gradient);
    }
    writePng("tacho.png");
    testing::internal::CaptureStderr();
    loadEffectTextures(effects, table);
    const std::string messages = testing::internal::GetCapturedStderr();
    // Missing BMP effects report readBmp's own error, while the missing needle goes through the
    // model-texture path and its message; the lines follow the loading order.
    EXPECT_EQ(messages,
              "../bin/gfx/BigGlow3.bmp: cannot open the file\n"
              "../bin/gfx/HardGlow2.bmp: cannot open the file\n"
              "../bin/gfx/Streaks4.bmp: cannot open the file\n"
              "../bin/gfx/nadel.png: picture missing or unreadable, drawn untextured\n");
    // The tacho and needle pictures sit in the texture table at entries 0 and 1, even though the
    // needle has no image.
    EXPECT_EQ(effects.tacho, 0);
    EXPECT_EQ(effects.needle, 1);
    EXPECT_EQ(table.names[0], "../bin/gfx/tacho.png");
    EXPECT_EQ(levelWidth(table.glNames[0], 0), 2);
    // Effects whose file failed to load keep texture name 0.
    EXPECT_EQ(effects.bigGlow, 0u);
    EXPECT_EQ(effects.hardGlow, 0u);
    EXPECT_EQ(effects.streaks, 0u);
    for (GLuint texture : {effects.menu, effects.halo, effects.bubble, effects.water}) {
        EXPECT_NE(texture, 0u);
        // From 4 by 4, level 2 is 1 wide, so each effect that loaded was mipmapped.
        EXPECT_EQ(levelWidth(texture, 2), 1);
    }
    EXPECT_EQ(textureParameter(effects.menu, GL_TEXTURE_MIN_FILTER), GL_LINEAR_MIPMAP_LINEAR);
    EXPECT_EQ(textureParameter(effects.bubble, GL_TEXTURE_MIN_FILTER), GL_LINEAR);
    EXPECT_EQ(textureParameter(effects.water, GL_TEXTURE_MIN_FILTER), GL_LINEAR);
    EXPECT_EQ(textureParameter(effects.water, GL_TEXTURE_WRAP_T), GL_REPEAT);

}

}  // namespace
