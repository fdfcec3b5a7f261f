// SPDX-License-Identifier: GPL-3.0-or-later
#include <GL/gl.h>
#include <IL/il.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <numbers>
#include "GeneratedData.h"
#include "content/ContentFiles.h"
#include "content/EffectTextures.h"
#include "content/Picture.h"
#include "content/TextureTable.h"
#include "platform/bmp/bmp.h"

namespace {

namespace fs = std::filesystem;

// Reads a BMP through readBmp and records a non-fatal failure naming the path and the reader's
// error when it fails. In that case it returns a default-constructed BmpImage, so each caller
// still runs its own size checks and those checks report the mismatch.
BmpImage readPicture(const fs::path& path)
{
    std::string error;
    std::optional<BmpImage> image = readBmp(path.string(), error);
    EXPECT_TRUE(image) << path << ": " << error;
    return image ? *image : BmpImage{};
}

// Red, green and blue of pixel (x, y), y counted from the bottom row.
const unsigned char* pixel(const BmpImage& image, int x, int y)
{
    // Pixels are packed three bytes each, with rows exactly width pixels long. For example, (2, 1)
    // in a 256-wide image starts at byte 3 * (256 + 2) = 774.
    return &image.pixels[3 * (static_cast<std::size_t>(y) * image.width + x)];
}

// The working directory is switched to the run folder beside the shared data only while
// loadEffectTextures runs. It is restored before the ASSERTs below, so a failing assertion cannot
// leave the process in the wrong directory.
TEST(GeneratedPictures, GameLoadsEveryEffectPictureAndTheSpeedometer)
{
    useSharedGl();
    ilInit();
    const fs::path previous = fs::current_path();
    fs::current_path(sharedData().parent_path() / "run");
    TextureTable table;
    EffectTextures effects;
    // Stderr is captured so that any message the loader prints while loading fails the test, even
    // if every texture ends up created.
    testing::internal::CaptureStderr();
    loadEffectTextures(effects, table);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    fs::current_path(previous);
    for (GLuint texture : {effects.menu, effects.bigGlow, effects.halo, effects.hardGlow,
                           effects.streaks, effects.bubble, effects.water}) {
        EXPECT_NE(texture, 0u);
    }
    // Unlike the fields checked above, tacho and needle hold entries of the texture table, not GL
    // names. The width check therefore binds table.glNames of each entry and asks GL for the width
    // of mip level 0: 256 for the dial, 32 for the needle.
    ASSERT_EQ(effects.tacho, 0);
    ASSERT_EQ(effects.needle, 1);
    const int widths[2] = {256, 32};
    for (int entry = 0; entry < 2; ++entry) {
        glBindTexture(GL_TEXTURE_2D, table.glNames[entry]);
        GLint width = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        EXPECT_EQ(width, widths[entry]) << table.names[entry];
    }
}

TEST(GeneratedPictures, BmpFilesHavePowerOfTwoSizesAndFlarePartsFadeToBlack)
{
    struct Expected {
        const char* file;
        int size;
        bool additive;  // drawn added to the scene: its border must be black
    };
    const Expected pictures[] = {
        {"gfx/menu.bmp", 1024, false},     {"gfx/BigGlow3.bmp", 256, true}, {"gfx/Halo3.bmp", 128, true},
        {"gfx/HardGlow2.bmp", 128, true},  {"gfx/Streaks4.bmp", 256, true}, {"gfx/blase.bmp", 64, true},
        {"gfx/water.bmp", 256, false},
    };
    for (const Expected& expected : pictures) {
        const BmpImage image = readPicture(sharedData() / expected.file);
        EXPECT_EQ(image.width, expected.size) << expected.file;
        EXPECT_EQ(image.height, expected.size) << expected.file;
        // The border scan uses i as both a row and a column index up to the width, so it runs only
        // for additive pictures whose width matched the expected square size.
        if (!expected.additive || image.width != expected.size) continue;
        int brightest = 0;
        for (int i = 0; i < image.width; ++i) {
            // These are the pixels at position i on the bottom row, top row, left column and right
            // column. Corners are visited twice, which does not change the maximum.
            for (const unsigned char* p : {pixel(image, i, 0), pixel(image, i, image.height - 1), pixel(image, 0, i),
                                           pixel(image, image.width - 1, i)}) {
                brightest = std::max({brightest, int(p[0]), int(p[1]), int(p[2])});
            }
        }
        EXPECT_EQ(brightest, 0) << expected.file;
        // The peak is taken over every byte of every channel. A black border alone would also pass
        // for an all-black picture; this check requires some byte above 150.
        const unsigned char peak = *std::max_element(image.pixels.begin(), image.pixels.end());
        EXPECT_GT(peak, 150) << expected.file << " is dark";
    }
}

// Mean absolute step between neighbouring columns, and the step from the last column back
// to the first, over all rows and channels.
TEST(GeneratedPictures, WaterRepeatsWithoutASeam)
{
    const BmpImage water = readPicture(sharedData() / "gfx/water.bmp");
    ASSERT_EQ(water.width, 256);
    // Sums the absolute channel differences between two columns over every row, then divides by
    // the number of rows.
    auto columnStep = [&](int from, int to) {
        double sum = 0;
        for (int y = 0; y < water.height; ++y) {
            for (int c = 0; c < 3; ++c) sum += std::abs(pixel(water, from, y)[c] - pixel(water, to, y)[c]);
        }
        return sum / water.height;
    };
    auto rowStep = [&](int from, int to) {
        double sum = 0;
        for (int x = 0; x < water.width; ++x) {
            for (int c = 0; c < 3; ++c) sum += std::abs(pixel(water, x, from)[c] - pixel(water, x, to)[c]);
        }
        return sum / water.width;
    };
    // Columns and rows 100/101 give a typical step between neighbours. The wrap-around steps 255→0
    // must stay under twice that plus one, e.g. inner 5 allows up to 11. The +1 keeps a nearly
    // flat texture from failing on rounding.
    const double inner = (columnStep(100, 101) + rowStep(100, 101)) / 2;
    EXPECT_LT(columnStep(255, 0), 2.0 * inner + 1.0);
    EXPECT_LT(rowStep(255, 0), 2.0 * inner + 1.0);
}

// Alpha of the RGBA picture at display point (x, y) of a quad shown `width` x `height`
// display units large, y measured from the quad's bottom.
struct Overlay {
    Picture picture;
    float width, height;

    // The quad's x maps left to right onto the columns. The rows are taken from (height - y), so
    // row 0 of the picture is the quad's top. Clamping keeps points on the right or top edge, such
    // as x == width, inside the last column or first row. Each pixel is 4 bytes, so [3] is alpha.
    const unsigned char* at(float x, float y) const
    {
        const int column = std::clamp(static_cast<int>(x / width * picture.width), 0, picture.width - 1);
        const int row = std::clamp(static_cast<int>((height - y) / height * picture.height), 0, picture.height - 1);
        return &picture.pixels[4 * (static_cast<std::size_t>(row) * picture.width + column)];
    }
};

// Initialises the image library, then loads the picture with four channels. On failure it records
// the error and returns a default Picture.
Overlay loadOverlay(const char* file, float width, float height)
{
    ilInit();
    std::optional<Picture> picture = loadPicture((sharedData() / file).string(), 4);
    EXPECT_TRUE(picture) << file;
    return {picture ? *picture : Picture{}, width, height};
}

TEST(GeneratedPictures, DialScaleFollowsTheNeedleAndTheNeedlePointsUp)
{
    const Overlay dial = loadOverlay("gfx/tacho.png", 256.0f, 249.6f);
    const Overlay needle = loadOverlay("gfx/nadel.png", 24.0f, 182.0f);
    ASSERT_EQ(dial.picture.width, 256);
    ASSERT_EQ(needle.picture.width, 32);
    // The game turns the needle 118 degrees at speed 0 and 131/12 less per unit; the dial
    // reads 25 km/h a unit, with ticks every 10 km/h and red from 250 km/h.
    auto scaleAt = [&](float speed, float radius) {
        // Speed 0 gives 118 degrees and speed 12 gives 118 - 131 = -13 degrees. The point lies
        // radius away from the pivot at (936 - 768, 85) = (168, 85). At speed 0 and radius 140,
        // sin 118° ≈ 0.883 and cos 118° ≈ -0.469, which places it near (44.4, 19.3).
        const float turn = (118.0f - speed * 131.0f / 12.0f) * std::numbers::pi_v<float> / 180.0f;
        return dial.at(936.0f - 768.0f - std::sin(turn) * radius, 85.0f + std::cos(turn) * radius);
    };
    // One unit is 25 km/h, so speeds 0, 2, ..., 8 are the ticks at 0 to 200 km/h. The added 0.2
    // units (5 km/h) lands midway between two ticks.
    for (float speed : {0.0f, 2.0f, 4.0f, 6.0f, 8.0f}) {
        const unsigned char* tick = scaleAt(speed, 140.0f);
        EXPECT_GT(tick[0] + tick[1] + tick[2], 500) << "no white tick at speed " << speed;
        const unsigned char* gap = scaleAt(speed + 0.2f, 140.0f);
        EXPECT_LT(gap[0] + gap[1] + gap[2], 150) << "no gap after the tick at speed " << speed;
    }
    // Speed 12 is 300 km/h, inside the red part of the scale, so red must be high and green low.
    const unsigned char* top = scaleAt(12.0f, 140.0f);
    EXPECT_GT(top[0], 200);
    EXPECT_LT(top[1], 100);
    EXPECT_EQ(dial.at(0.5f, 249.0f)[3], 0) << "the dial's top-left corner should be clear";
    EXPECT_EQ(dial.at(168.0f, 85.0f)[3] > 200, true) << "the face under the pivot should be opaque";

    // Needle quad: x -12..12 and y -12..170 around the pivot.
    EXPECT_GT(needle.at(12.0f, 12.0f + 100.0f)[3], 200) << "blade straight above the pivot";
    // This point lies 8 units to the right of the needle's centre line at the same height as the
    // blade check above.
    EXPECT_EQ(needle.at(12.0f + 8.0f, 12.0f + 100.0f)[3], 0) << "blade is narrow";
    EXPECT_EQ(needle.at(12.0f, 12.0f + 165.0f)[3], 0) << "blade ends inside the scale";
}

}  // namespace
