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
        const CheckpointList& course = app->race.sim->course();
        std::vector<View> result{{"start", app->views.carCamera.eye, app->views.carCamera.center}};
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

    void SetUp() override
    {
        GameWindow::SetUp();
        water = app->effects.water;
    }

    // The water as every picture of the test starts it.
    WaterSurface water;

    // The game's scene from `view` through the current options, the water put back to the
    // same wave first. One frame is enough: the culling planes are this view's from its start.
    std::vector<std::uint8_t> draw(const View& view)
    {
        app->effects.water = water;
        app->views.freeCamera.lookAt(view.eye, view.center, Vector4(0, 1, 0));
        app->views.freeCameraOn = true;
        drawScene(*app, app->views.freeCamera);
        return readBackBuffer();
    }

    std::vector<std::uint8_t> drawWith(const View& view, int path, bool lists, bool culling)
    {
        app->settings.display.renderPath = path;
        app->settings.display.displayLists = lists;
        app->settings.display.culling = culling;
        return draw(view);
    }
};

TEST_F(WorldViewTest, PathsListsAndCullingChangeNothingInThePicture)
{
    ASSERT_TRUE(app->resources.vboSupported);
    const struct {
        int path;
        bool lists;
    } variants[] = {{0, true}, {1, false}, {1, true}, {2, false}};
    for (const View& view : views()) {
        const std::vector<std::uint8_t> reference = drawWith(view, 0, false, false);
        const int allMeshes = app->debug.worldMeshesDrawn;
        for (const auto& variant : variants) {
            // The same vertices in the same order under the same state: exactly the same picture.
            EXPECT_EQ(differingPixels(drawWith(view, variant.path, variant.lists, false), reference), 0)
                << view.name << ": path " << variant.path << (variant.lists ? " with lists" : "");
        }
        app->resources.occlusionTestReady = false;
        EXPECT_EQ(differingPixels(drawWith(view, 2, false, true), reference), 0) << view.name << ": with culling";
        const int inFrustum = app->debug.worldMeshesDrawn;
        EXPECT_LT(inFrustum, allMeshes) << view.name;
        // Skipping the meshes whose boxes hide behind nearer ones leaves every pixel as it was.
        app->resources.occlusionTestReady = true;
        for (const int path : {0, 1, 2}) {
            EXPECT_EQ(differingPixels(drawWith(view, path, path == 1, true), reference), 0)
                << view.name << ": path " << path << " with the occlusion test";
        }
        EXPECT_LE(app->debug.worldMeshesDrawn, inFrustum) << view.name;
        std::printf("%s: %d of %d meshes drawn with culling, %d with the occlusion test\n", view.name, inFrustum,
                    allMeshes, app->debug.worldMeshesDrawn);
    }
}

// The culling planes are those of the view being drawn from its first frame on: turned from
// the hairpin to the lake, the first culled frame misses nothing the lake view shows.
TEST_F(WorldViewTest, TheFirstFrameOfANewViewIsCulledWithItsOwnPlanes)
{
    const std::vector<View> all = views();
    const View& hairpin = all[1];
    const View& lake = all[2];
    const std::vector<std::uint8_t> unculled = drawWith(lake, 2, false, false);
    drawWith(hairpin, 2, false, true);
    EXPECT_EQ(differingPixels(drawWith(lake, 2, false, true), unculled), 0);
}

}  // namespace
