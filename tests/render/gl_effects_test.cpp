// SPDX-License-Identifier: GPL-3.0-or-later
#include "RenderFixture.h"
#include "app/MotionBlur.h"
#include "render/Font.h"
#include "render/Hud.h"
#include "render/LensFlare.h"
#include "render/Skybox.h"

namespace {

GLuint solidTexture(std::array<unsigned char, 3> rgb)
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 1, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    return texture;
}

TEST_F(RenderTest, SkyboxFacesAreSeenFromInsideWithBackFaceCulling)
{
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glColor3f(1, 1, 1);
    Skybox sky;
    // Faces in face order: back, down, front, left, right, up.
    const std::array<unsigned char, 3> colors[6] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255},
                                                     {255, 255, 0}, {0, 255, 255}, {255, 0, 255}};
    for (int face = 0; face < 6; ++face) {
        sky.textures[face] = solidTexture(colors[face]);
    }
    const struct {
        float x, y, z, upZ;
        int face;
    } views[] = {{0, 0, -1, 0, 0}, {0, -1, 0, 1, 1}, {0, 0, 1, 0, 2}, {-1, 0, 0, 0, 3}, {1, 0, 0, 0, 4}, {0, 1, 0, 1, 5}};
    for (const auto& view : views) {
        glClear(GL_COLOR_BUFFER_BIT);
        glLoadIdentity();
        const Vector4 eye(500, 20, -300);
        gluLookAt(eye.x, eye.y, eye.z, eye.x + view.x, eye.y + view.y, eye.z + view.z, 0, view.upZ == 0 ? 1 : 0,
                  view.upZ);
        sky.draw(eye.x, eye.y, eye.z, 100, 100, 100);
        const std::vector<std::uint8_t> frame = readBackBuffer();
        // The face ahead fills the middle, and no pixel is left uncovered.
        EXPECT_EQ(pixel(frame, 512, 384), (std::array<int, 3>{colors[view.face][0], colors[view.face][1], colors[view.face][2]}))
            << "face " << view.face;
        int black = 0;
        for (std::size_t i = 0; i + 2 < frame.size(); i += 3) {
            black += (frame[i] | frame[i + 1] | frame[i + 2]) == 0;
        }
        EXPECT_EQ(black, 0) << "face " << view.face;
    }
}

TEST_F(RenderTest, OcclusionByTheDepthBuffer)
{
    glDisable(GL_LIGHTING);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glBegin(GL_QUADS);  // a wall at z = -20 over the left half of the view
    glVertex3f(-100, -100, -20);
    glVertex3f(0, -100, -20);
    glVertex3f(0, 100, -20);
    glVertex3f(-100, 100, -20);
    glEnd();
    LensFlare flare;
    EXPECT_TRUE(flare.isOccluded(Vector4(-5, 0, -40)));   // behind the wall
    EXPECT_FALSE(flare.isOccluded(Vector4(-5, 0, -10)));  // in front of it
    EXPECT_FALSE(flare.isOccluded(Vector4(5, 0, -40)));   // beside it
    EXPECT_FALSE(flare.isOccluded(Vector4(-500, 0, -40)));  // projects outside the window
}

TEST_F(RenderTest, LensFlareOutsideTheFrustumTouchesNothing)
{
    glLoadIdentity();
    LensFlare flare;
    flare.updateFrustum();
    flare.lightSource = Vector4(0, 0, 100);  // behind the camera
    glEnable(GL_BLEND);
    flare.renderLensFlare(Vector4(0, 0, 0), 90.0f, 0.0f);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));

    flare.lightSource = Vector4(0, 0, -50);  // straight ahead: the axis has no length
    flare.renderLensFlare(Vector4(0, 0, 0), 90.0f, 0.0f);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_EQ(flare.flareAxis.length(), 0.0f);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// A full-screen quad of one colour, as a scene under the blur.
void fillScene(float r, float g, float b)
{
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glColor3f(r, g, b);
    glBegin(GL_QUADS);
    glVertex3f(-100, -100, -10);
    glVertex3f(100, -100, -10);
    glVertex3f(100, 100, -10);
    glVertex3f(-100, 100, -10);
    glEnd();
    glEnable(GL_TEXTURE_2D);
}

// Each blurred frame lies over the next at the blur's opacity; a blur that stops forgets its
// frame, so when it starts again it starts from the scene, never from a stale picture.
TEST_F(RenderTest, TheBlurFeedsEachFrameIntoTheNextAndStartsAfreshAfterAPause)
{
    glDisable(GL_LIGHTING);
    MotionBlur blur;
    blur.init();
    glEnable(GL_TEXTURE_2D);
    fillScene(1, 0, 0);
    blur.apply(0.5f);
    EXPECT_EQ(pixel(readBackBuffer(), 300, 200), (std::array<int, 3>{255, 0, 0}));  // nothing kept yet: the scene
    fillScene(0, 1, 0);
    blur.apply(0.5f);
    const std::array<int, 3> blended = pixel(readBackBuffer(), 300, 200);
    EXPECT_NEAR(blended[0], 128, 2);  // the red frame at half opacity over green
    EXPECT_NEAR(blended[1], 128, 2);
    fillScene(0, 0, 1);
    blur.apply(std::nullopt);  // slow: no blur
    fillScene(0, 0, 1);
    blur.apply(0.5f);
    EXPECT_EQ(pixel(readBackBuffer(), 300, 200), (std::array<int, 3>{0, 0, 255}));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The kept frame goes back over the screen texel on pixel: laid over a black scene at full
// opacity, a picture whose every pixel differs from its neighbours comes back unchanged, not
// shifted or mixed with its neighbours.
TEST_F(RenderTest, TheKeptFrameComesBackPixelForPixel)
{
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    MotionBlur blur;
    blur.init();
    glEnable(GL_TEXTURE_2D);
    std::vector<std::uint8_t> pattern(1024 * 768 * 3);
    for (std::size_t i = 0; i < pattern.size(); ++i) pattern[i] = static_cast<std::uint8_t>((i * 37) % 251);
    glDisable(GL_TEXTURE_2D);
    glWindowPos2i(0, 0);
    glDrawPixels(1024, 768, GL_RGB, GL_UNSIGNED_BYTE, pattern.data());
    glEnable(GL_TEXTURE_2D);
    blur.apply(0.5f);  // the first blurred frame: the pattern alone, kept
    const std::vector<std::uint8_t> kept = readBackBuffer();
    glClear(GL_COLOR_BUFFER_BIT);
    blur.apply(1.0f);  // the kept frame alone over black
    EXPECT_TRUE(readBackBuffer() == kept);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(RenderTest, NullErrorTextPrintsAsNone)
{
    Font font(-12, 400, 3);
    glDisable(GL_DEPTH_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    const DebugReadout readout{60.0f, 16.7f, 0.0f, nullptr};
    drawHud(font, &readout);
    const std::vector<std::uint8_t> hud = readBackBuffer();
    glClear(GL_COLOR_BUFFER_BIT);
    glRasterPos2f(-0.54f, 0.39f);
    font.print("Error: none");
    const std::vector<std::uint8_t> expected = readBackBuffer();
    // The upper half holds the error line only.
    EXPECT_TRUE(std::equal(hud.begin() + 1024 * 3 * 384, hud.end(), expected.begin() + 1024 * 3 * 384));
    EXPECT_GT(std::count(expected.begin() + 1024 * 3 * 384, expected.end(), 255), 50);
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    font.release();
}

// Light text's outline is the text drawn in black one pixel off in each of the eight
// directions, the text over it: drawn here that way through the font's own glyph lists, from
// a raster position between pixels, and compared with what print draws.
TEST_F(RenderTest, TheOutlineIsTheTextInBlackAtTheEightOnePixelOffsets)
{
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    Font font(-24, 700, 4);
    const char text[] = "Ag 0:9,W|_~j";
    const auto glyphs = [&](float x, float y) {
        glWindowPos2f(x, y);
        glListBase(font.listBase - 32);
        glCallLists(static_cast<GLsizei>(sizeof text - 1), GL_UNSIGNED_BYTE, text);
    };
    glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(0, 0, 0);
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx != 0 || dy != 0) glyphs(100.4f + static_cast<float>(dx), 200.6f + static_cast<float>(dy));
        }
    }
    glColor3f(1, 1, 1);
    glyphs(100.4f, 200.6f);
    const std::vector<std::uint8_t> expected = readBackBuffer();
    glClear(GL_COLOR_BUFFER_BIT);
    glWindowPos2f(100.4f, 200.6f);
    font.print("%s", text);
    const std::vector<std::uint8_t> printed = readBackBuffer();
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_GT(std::count(expected.begin(), expected.end(), 0), 3 * 300);
    EXPECT_TRUE(printed == expected);
    font.release();
}

}  // namespace

namespace {

TEST_F(RenderTest, FogGreysDistantGeometry)
{
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    app->effects.fog.init(stages[0].fogColour);
    app->effects.fog.drift = 0;
    glEnable(GL_FOG);
    app->effects.fog.apply();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColor3f(0, 0, 1);
    glBegin(GL_QUADS);
    glVertex3f(-1000, -1000, -1000);
    glVertex3f(1000, -1000, -1000);
    glVertex3f(1000, 1000, -1000);
    glVertex3f(-1000, 1000, -1000);
    glEnd();
    glDisable(GL_FOG);
    glEnable(GL_TEXTURE_2D);
    // exp(-0.001 * 1000) of blue, the rest fog grey.
    const std::array<int, 3> p = pixel(readBackBuffer(), 512, 384);
    EXPECT_NEAR(p[0], 0.5 * (1 - std::exp(-1.0)) * 255, 3);
    EXPECT_NEAR(p[2], (std::exp(-1.0) + 0.5 * (1 - std::exp(-1.0))) * 255, 3);
}

}  // namespace
