// SPDX-License-Identifier: GPL-3.0-or-later
#include <GL/glu.h>
#include <cmath>
#include "content/Model.h"
#include "harness/GameWindow.h"
#include "render/Light.h"
#include "render/Water.h"

namespace {

// Pixels that differ between two pictures of the same size.
int differingPixels(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b)
{
    int count = 0;
    for (std::size_t i = 0; i < a.size(); i += 3) {
        count += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
    }
    return count;
}

struct View {
    const char* name;
    Vector4 eye;
    Vector4 center;
};

// The generated world seen from the start, from above the sharpest turn of the course, and
// over the lake with the sun and the start flag in view.
class WorldViewTest : public GameWindow {
protected:
    std::vector<View> views()
    {
        const CheckpointList& course = game->sim->course();
        std::vector<View> result{{"start", game->carCamera.eye, game->carCamera.center}};
        const int sharpest = course.sharpestTurn();
        Vector4 back = course.positions[sharpest - 1] - course.positions[sharpest];
        back.normalize();
        Vector4 eye = course.positions[sharpest];
        eye += back.scaled(60.0f);
        eye += Vector4(0, 25, 0);
        result.push_back({"hairpin", eye, course.positions[sharpest]});
        result.push_back({"lake", Vector4(3700, -800, 1000), Vector4(3500, -820, 1000)});  // water and the sun
        result.push_back({"sun", Vector4(3960, 80, 0), Vector4(0, 0, -50)});  // the sun stays 50 behind in z at x = y = 0
        return result;
    }

    // The water as every picture of the test starts it.
    const WaterSurface water = game->water;

    // The scene up to the lens flare from `view`, through the current options, twice so that
    // the culling planes are this view's; the water is put back to the same wave first.
    std::vector<std::uint8_t> draw(const View& view)
    {
        for (int pass = 0; pass < 2; ++pass) {
            game->water = water;
            // As the overlays of the previous frame leave it: unlit, unblended, white.
            glDisable(GL_LIGHTING);
            glDisable(GL_BLEND);
            glColor3f(1.0f, 1.0f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            glLoadIdentity();
            glDisable(GL_DEPTH_TEST);
            gluLookAt(view.eye.x, view.eye.y, view.eye.z, view.center.x, view.center.y, view.center.z, 0, 1, 0);
            game->skybox.draw(view.eye.x, view.eye.y, view.eye.z, 100, 100, 100);
            glEnable(GL_DEPTH_TEST);
            applyLight0(game->light);
            const int path = game->renderPath % 3;
            if (path == 0) game->drawWorldImmediate();
            if (path == 1) game->drawWorldVertexArrays();
            if (path == 2) game->drawWorldBufferObjects();
            game->drawFlags();
            game->drawWater();
            game->freeCamera.eye = view.eye;
            game->freeCameraOn = true;
            game->updateEffects();
        }
        return readBackBuffer();
    }

    std::vector<std::uint8_t> drawWith(const View& view, int path, bool lists, bool culling)
    {
        game->renderPath = path;
        game->displayListsOn = lists;
        game->frustumCulling = culling;
        return draw(view);
    }
};

TEST_F(WorldViewTest, PathsListsAndCullingChangeNothingInThePicture)
{
    ASSERT_TRUE(game->vboSupported);
    const struct {
        int path;
        bool lists;
    } variants[] = {{0, true}, {1, false}, {1, true}, {2, false}};
    for (const View& view : views()) {
        const std::vector<std::uint8_t> reference = drawWith(view, 0, false, false);
        const int allMeshes = game->worldMeshesDrawn;
        for (const auto& variant : variants) {
            // The same vertices in the same order under the same state: exactly the same picture.
            EXPECT_EQ(differingPixels(drawWith(view, variant.path, variant.lists, false), reference), 0)
                << view.name << ": path " << variant.path << (variant.lists ? " with lists" : "");
        }
        game->occlusionTestReady = false;
        EXPECT_EQ(differingPixels(drawWith(view, 2, false, true), reference), 0) << view.name << ": with culling";
        const int inFrustum = game->worldMeshesDrawn;
        EXPECT_LT(inFrustum, allMeshes) << view.name;
        // Skipping the meshes whose boxes hide behind nearer ones leaves every pixel as it was.
        game->occlusionTestReady = true;
        for (const int path : {0, 1, 2}) {
            EXPECT_EQ(differingPixels(drawWith(view, path, path == 1, true), reference), 0)
                << view.name << ": path " << path << " with the occlusion test";
        }
        EXPECT_LE(game->worldMeshesDrawn, inFrustum) << view.name;
        std::printf("%s: %d of %d meshes drawn with culling, %d with the occlusion test\n", view.name, inFrustum,
                    allMeshes, game->worldMeshesDrawn);
    }
}

}  // namespace
