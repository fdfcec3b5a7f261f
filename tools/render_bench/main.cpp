// SPDX-License-Identifier: GPL-3.0-or-later
// Frame rates of the world draw paths, display lists, culling and the motion blur, measured
// in one run on the generated world through the real start-up and scene render.
//   rallodex-render-bench [frames per view and variant]
//   rallodex-render-bench frames picture-folder   (also writes a picture of each view)
// Run it with the working directory beside the data folder "../bin", under a display.
#include <GL/gl.h>
#include <GL/glu.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>
#include "FramePicture.h"
#include "app/Game.h"
#include "app/RenderScene.h"
#include "app/Window.h"
#include "content/CarModel.h"
#include "content/Model.h"
#include "platform/canvas.h"

namespace {

struct View {
    const char* name;
    Camera camera;
};

struct Variant {
    const char* name;
    int path;
    bool lists;
    bool culling;
};

const Variant variants[] = {
    {"immediate mode", 0, false, false},     {"immediate + lists", 0, true, false},
    {"vertex arrays", 1, false, false},      {"vertex arrays + lists", 1, true, false},
    {"buffer objects", 2, false, false},     {"immediate, culled", 0, false, true},
    {"immediate + lists, culled", 0, true, true}, {"vertex arrays, culled", 1, false, true},
    {"vertex arrays + lists, culled", 1, true, true}, {"buffer objects, culled", 2, false, true},
};

Camera lookingAt(const Vector4& eye, const Vector4& center)
{
    Camera camera;
    camera.eye = eye;
    camera.center = center;
    camera.up = Vector4(0, 1, 0);
    const Vector4 d = center - eye;
    camera.yaw = std::atan2(d.z, d.x);
    camera.pitch = d.y / std::hypot(d.x, d.z);
    return camera;
}

// The start as the car camera sees it, the sharpest turn of the course, and the lake.
std::vector<View> fixedViews()
{
    std::vector<View> views{{"start", game->carCamera}};
    const CheckpointList& course = game->sim->course();
    const int sharpest = course.sharpestTurn();
    if (course.count > 2) {
        Vector4 back = course.positions[sharpest - 1] - course.positions[sharpest];
        back.normalize();
        Vector4 eye = course.positions[sharpest];
        eye += back.scaled(60.0f);
        eye += Vector4(0, 25, 0);
        views.push_back({"hairpin", lookingAt(eye, course.positions[sharpest])});
    }
    // Over the lake towards the sun, which stays at x = y = 0, 50 units behind the eye in z.
    views.push_back({"lake", lookingAt(Vector4(3700, -800, 1000), Vector4(3500, -820, 1000))});
    return views;
}

using Clock = std::chrono::steady_clock;

// Cost of a frame: wall-clock seconds, and the process's processor seconds over all its
// threads (the renderer's included). Processor time barely moves when other programs load
// the machine, so the ratios are taken from it.
struct Cost {
    double wall = 0.0;
    double cpu = 0.0;
};

double processSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9;
}

// Cost per frame over `frames` frames of `draw`, each presented and finished.
template <class Draw>
Cost costPerFrame(int frames, Draw draw)
{
    draw();  // settle caches and the one-frame-old frustum
    glFinish();
    const Clock::time_point start = Clock::now();
    const double cpuStart = processSeconds();
    for (int i = 0; i < frames; ++i) {
        draw();
        platform::presentCanvas();
    }
    glFinish();
    return {std::chrono::duration<double>(Clock::now() - start).count() / frames,
            (processSeconds() - cpuStart) / frames};
}

// Cost per frame of one variant averaged over the views.
Cost measureOnce(const Variant& variant, const std::vector<View>& views, int frames, bool blur)
{
    game->renderPath = variant.path;
    game->displayListsOn = variant.lists;
    game->frustumCulling = variant.culling;
    Cost total;
    for (const View& view : views) {
        game->freeCameraOn = &view != &views.front();
        game->freeCamera = view.camera;
        const Cost cost = costPerFrame(frames, [blur] {
            if (!blur) {
                renderScene();
                return;
            }
            game->motionBlur.alpha = 0.5f;
            game->motionBlur.drawBlurred(renderScene);
        });
        total.wall += cost.wall / views.size();
        total.cpu += cost.cpu / views.size();
    }
    return total;
}

// The best of three rounds: the machine is shared, and other work only ever slows a round down.
Cost measure(const Variant& variant, const std::vector<View>& views, int frames, bool blur)
{
    Cost best = measureOnce(variant, views, frames, blur);
    for (int round = 1; round < 3; ++round) {
        const Cost cost = measureOnce(variant, views, frames, blur);
        best.wall = std::min(best.wall, cost.wall);
        best.cpu = std::min(best.cpu, cost.cpu);
    }
    return best;
}

// The car camera's view, as the scene render sets it before the sky.
void setCarView()
{
    const Camera& c = game->carCamera;
    glLoadIdentity();
    gluLookAt(c.eye.x, c.eye.y, c.eye.z, c.center.x, c.center.y, c.center.z, c.up.x, c.up.y, c.up.z);
}

// Milliseconds of each step of one scene frame in the default chase view, each step drawn
// from that view and finished before the next.
void frameBreakdown(int frames)
{
    game->renderPath = 2;
    game->frustumCulling = true;
    game->freeCameraOn = false;
    const struct {
        const char* name;
        void (*step)();
    } steps[] = {
        {"whole scene frame", [] { renderScene(); }},
        {"present (scale and swap)", [] { platform::presentCanvas(); }},
        {"clear and sky",
         [] {
             glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
             setCarView();
             game->skybox.draw(game->carCamera.eye.x, game->carCamera.eye.y, game->carCamera.eye.z, 100.0f,
                               100.0f, 100.0f);
         }},
        {"buffer-object world, culled",
         [] {
             // On an empty depth buffer, as in the frame: every hidden layer is drawn too.
             glClear(GL_DEPTH_BUFFER_BIT);
             setCarView();
             game->drawWorldBufferObjects();
         }},
        {"flags",
         [] {
             setCarView();
             game->drawFlags();
         }},
        {"water",
         [] {
             setCarView();
             game->drawWater();
         }},
        {"lens flare and frustum",
         [] {
             setCarView();
             game->updateEffects();
         }},
        {"car",
         [] {
             setCarView();
             drawVehicle(*game);
         }},
        {"speedometer", [] { game->drawSpeedometer(); }},
        {"HUD", [] { game->drawHud(); }},
    };
    std::printf("\nWhere the default frame's time goes (%d frames each):\n  %-30s %9s %9s\n", frames, "", "wall ms",
                "cpu ms");
    for (const auto& step : steps) {
        renderScene();
        glFinish();
        const Clock::time_point start = Clock::now();
        const double cpuStart = processSeconds();
        for (int i = 0; i < frames; ++i) {
            step.step();
            glFinish();
        }
        const double wall = std::chrono::duration<double, std::milli>(Clock::now() - start).count() / frames;
        std::printf("  %-30s %9.2f %9.2f\n", step.name, wall, (processSeconds() - cpuStart) * 1000.0 / frames);
    }
    renderScene();
    std::printf("  %-30s %7d of %d\n", "world meshes drawn", game->worldMeshesDrawn, game->worldModel->count);
}

// Pictures of every fixed view through the game's scene render, with the bubbles on, and
// one of the motion blur while the camera flies forward fast.
void writeViews(const std::vector<View>& views, const std::string& folder)
{
    game->renderPath = 2;
    game->frustumCulling = true;
    game->particlesOn = true;
    for (const View& view : views) {
        game->freeCameraOn = &view != &views.front();
        game->freeCamera = view.camera;
        for (int i = 0; i < 30; ++i) renderScene();
        writeFramePicture(folder + "/" + view.name + ".ppm");
    }
    game->freeCameraOn = true;
    game->freeCamera = views.back().camera;
    game->motionBlur.alpha = 0.9f;
    for (int i = 0; i < 12; ++i) {
        game->freeCamera.moveForward(0.05f);  // 200 units a frame
        game->motionBlur.drawBlurred(renderScene);
    }
    writeFramePicture(folder + "/blur.ppm");
    game->particlesOn = false;
}

}  // namespace

int main(int argc, char** argv)
{
    const int frames = argc > 1 ? std::atoi(argv[1]) : 40;
    if (frames <= 0) {
        std::fprintf(stderr, "rallodex-render-bench: the frame count must be a positive number\n");
        return 1;
    }
    game->paced = false;
    const int created = createWindow("Rallodex", 1024, 768);
    if (created != windowOk) {
        std::fprintf(stderr, "rallodex-render-bench: %s\n", windowResultText(created));
        return 1;
    }
    int triangles = 0;
    for (const Mesh& mesh : game->worldModel->meshes) triangles += mesh.indexCount / 3;
    std::printf("World: %d meshes, %d triangles; best of 3 rounds of %d frames per view and variant, 1024x768, %s\n",
                game->worldModel->count, triangles, frames, reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    const std::vector<View> views = fixedViews();
    std::printf("Views:");
    for (const View& view : views) std::printf(" %s", view.name);
    std::printf("\n\n%-32s %8s %12s %12s %12s\n", "variant", "fps", "wall ms", "cpu ms", "x immediate");
    Cost costs[std::size(variants)];
    for (std::size_t v = 0; v < std::size(variants); ++v) {
        costs[v] = measure(variants[v], views, frames, false);
        std::printf("%-32s %8.1f %12.2f %12.2f %12.2f\n", variants[v].name, 1.0 / costs[v].wall, costs[v].wall * 1000.0,
                    costs[v].cpu * 1000.0, costs[0].cpu / costs[v].cpu);
    }
    std::printf("\nCulling on against off (speed-up in processor time):\n");
    for (std::size_t v = 0; v < 5; ++v) {
        std::printf("  %-30s %5.2f\n", variants[v].name, costs[v].cpu / costs[v + 5].cpu);
    }
    const Cost blurred = measure(variants[9], views, frames, true);
    std::printf("\nMotion blur on buffer objects, culled: %.1f fps; %.2f ms wall and %.2f ms processor time a frame more\n",
                1.0 / blurred.wall, (blurred.wall - costs[9].wall) * 1000.0, (blurred.cpu - costs[9].cpu) * 1000.0);
    frameBreakdown(frames);
    if (argc > 2) {
        writeViews(views, argv[2]);
    }
    destroyWindow();
    return 0;
}
