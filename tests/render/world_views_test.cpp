// SPDX-License-Identifier: GPL-3.0-or-later
#include <GL/glu.h>
#include <cmath>
#include <algorithm>
#include <limits>
#include "app/Camera.h"
#include "app/StageLoad.h"
#include "content/Model.h"
#include "harness/GameWindow.h"
#include "physics/ResetCar.h"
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

// The picture's depth as distance along the view axis, bottom row first; infinite where
// nothing was drawn (the sky).
std::vector<float> readViewDepth()
{
    std::vector<float> depth(1024 * 768);
    glReadPixels(0, 0, 1024, 768, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
    constexpr float nearPlane = 1.0f, farPlane = 5000.0f;
    for (float& d : depth) {
        d = d >= 1.0f ? std::numeric_limits<float>::infinity()
                      : nearPlane * farPlane / (farPlane - d * (farPlane - nearPlane));
    }
    return depth;
}

// The outlines of a picture: pixels whose depth and their right or upper neighbour's differ by
// more than `ratio`, the farther to the nearer (the skyline always).
std::vector<bool> outlines(const std::vector<float>& depth, float ratio)
{
    std::vector<bool> edge(depth.size(), false);
    const auto jump = [&](std::size_t a, std::size_t b) {
        return std::max(depth[a], depth[b]) > ratio * std::min(depth[a], depth[b]);
    };
    for (std::size_t y = 0; y + 1 < 768; ++y) {
        for (std::size_t x = 0; x + 1 < 1024; ++x) {
            const std::size_t at = y * 1024 + x;
            edge[at] = jump(at, at + 1) || jump(at, at + 1024);
        }
    }
    return edge;
}

// Outline pixels of `a` with no outline pixel of `b` among their eight neighbours or on them.
int unmatched(const std::vector<bool>& a, const std::vector<bool>& b)
{
    int count = 0;
    for (int y = 0; y < 768; ++y) {
        for (int x = 0; x < 1024; ++x) {
            if (!a[static_cast<std::size_t>(y) * 1024 + x]) continue;
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy) {
                for (int dx = -1; dx <= 1 && !found; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    found = nx >= 0 && ny >= 0 && nx < 1024 && ny < 768 && b[static_cast<std::size_t>(ny) * 1024 + nx];
                }
            }
            count += found ? 0 : 1;
        }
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

    // The chase camera behind the car put on `checkpoint`, as the fixed views of the bench look.
    View chaseView(const char* name, int checkpoint)
    {
        Simulation& sim = *app->race.sim;
        const CheckpointList& course = sim.course();
        resetCar(sim.drive(), sim.physics(), course.positionAt(checkpoint), course.orientationAt(checkpoint));
        Camera camera;
        placeCarCamera(camera, sim.physics().chassis->pose(), CameraView::NearChase);
        return {name, camera.eye, camera.center};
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

    // Every draw path, with and without lists, culling and the occlusion test, draws each of
    // `shown` exactly as immediate mode does without culling.
    void expectTheSamePictureEveryWay(const std::vector<View>& shown)
    {
        ASSERT_TRUE(app->resources.vboSupported);
        const struct {
            int path;
            bool lists;
        } variants[] = {{0, true}, {1, false}, {1, true}, {2, false}};
        for (const View& view : shown) {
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
    expectTheSamePictureEveryWay(views());
}

// Every other stage too, from the chase camera at its start, before its sharpest turn and
// before its finish: a long road winding round the eye is drawn however the world is sent.
TEST_F(WorldViewTest, EveryStageLooksTheSameThroughEveryPathListAndCulling)
{
    for (const Stage& stage : stages) {
        if (&stage == &stages[0]) continue;
        SCOPED_TRACE(stage.name);
        std::string error;
        std::vector<std::string> notices;
        ASSERT_TRUE(loadStage(*app, stage, error, notices)) << error;
        const CheckpointList& course = app->race.sim->course();
        expectTheSamePictureEveryWay({chaseView("chase start", 0), chaseView("chase turn", course.sharpestTurn() - 1),
                                      chaseView("chase finish", course.count - 2)});
    }
}

// Far meshes drawn at their levels keep every outline of the full-detail picture (the skyline,
// a ridge against what lies behind it) within a pixel: each outline pixel of one picture has one
// of the other on it or beside it. An outline is a jump in depth of a tenth, found in the other
// picture at a twentieth, so that a jump near the threshold is not counted as moved.
TEST_F(WorldViewTest, FarLevelsKeepEveryOutlineWithinAPixel)
{
    const CheckpointList& course = app->race.sim->course();
    std::vector<View> all = views();
    all.push_back(chaseView("chase start", 0));
    all.push_back(chaseView("chase hairpin", course.sharpestTurn() - 1));
    all.push_back(chaseView("chase finish", course.count - 2));
    for (const View& view : all) {
        app->debug.fullDetail = true;
        drawWith(view, 2, false, true);
        const std::vector<float> whole = readViewDepth();
        app->debug.fullDetail = false;
        drawWith(view, 2, false, true);
        const std::vector<float> levels = readViewDepth();
        const std::vector<bool> wholeOutlines = outlines(whole, 1.1f);
        const int moved = unmatched(wholeOutlines, outlines(levels, 1.05f)) +
                          unmatched(outlines(levels, 1.1f), outlines(whole, 1.05f));
        const auto edges = std::count(wholeOutlines.begin(), wholeOutlines.end(), true);
        EXPECT_EQ(moved, 0) << view.name << ": outline pixels moved more than a pixel, of " << edges;
        std::printf("%s: %ld outline pixels, %d moved more than a pixel\n", view.name, static_cast<long>(edges), moved);
    }
}

// A game in a second window (a new GL context) tests with query objects of its own: with
// those of the first, it skipped trees and shores that show.
TEST_F(WorldViewTest, TheOcclusionTestWorksInASecondWindow)
{
    for (const View& view : views()) drawWith(view, 2, false, true);  // the first window's queries made
    destroyWindow(*app);
    owned = std::make_unique<App>();
    app = owned.get();
    app->paced = false;
    ASSERT_EQ(createWindow(*app, "Rallodex", 1024, 768), windowOk);
    driveNewRace(*app);
    ASSERT_TRUE(settle());
    app->debug.fullDetail = true;  // every mesh tested on its own
    for (const View& view : views()) {
        app->resources.occlusionTestReady = false;
        const std::vector<std::uint8_t> untested = drawWith(view, 2, false, true);
        app->resources.occlusionTestReady = true;
        EXPECT_EQ(differingPixels(drawWith(view, 2, false, true), untested), 0) << view.name;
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
