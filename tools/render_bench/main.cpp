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
#include <memory>
#include <optional>
#include "app/App.h"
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
std::vector<View> fixedViews(const App& app)
{
    std::vector<View> views{{"start", app.views.carCamera}};
    const CheckpointList& course = app.race.sim->course();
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
Cost measureOnce(App& app, const Variant& variant, const std::vector<View>& views, int frames, bool blur)
{
    app.settings.display.renderPath = variant.path;
    app.settings.display.displayLists = variant.lists;
    app.settings.display.culling = variant.culling;
    Cost total;
    for (const View& view : views) {
        app.views.freeCameraOn = &view != &views.front();
        app.views.freeCamera = view.camera;
        const Cost cost = costPerFrame(frames, [&app, blur] {
            drawScene(app, shownCamera(app.views));
            app.resources.motionBlur.apply(blur ? std::optional<float>(0.5f) : std::nullopt);
        });
        total.wall += cost.wall / views.size();
        total.cpu += cost.cpu / views.size();
    }
    return total;
}

// The best of three rounds: the machine is shared, and other work only ever slows a round down.
Cost measure(App& app, const Variant& variant, const std::vector<View>& views, int frames, bool blur)
{
    Cost best = measureOnce(app, variant, views, frames, blur);
    for (int round = 1; round < 3; ++round) {
        const Cost cost = measureOnce(app, variant, views, frames, blur);
        best.wall = std::min(best.wall, cost.wall);
        best.cpu = std::min(best.cpu, cost.cpu);
    }
    return best;
}

// Pictures of every fixed view through the game's scene render, with the bubbles on, and
// one of the motion blur while the camera flies forward fast.
void writeViews(App& app, const std::vector<View>& views, const std::string& folder)
{
    app.settings.display.renderPath = 2;
    app.settings.display.culling = true;
    app.settings.display.particles = true;
    for (const View& view : views) {
        app.views.freeCameraOn = &view != &views.front();
        app.views.freeCamera = view.camera;
        for (int i = 0; i < 30; ++i) drawRaceView(app);
        writeFramePicture(folder + "/" + view.name + ".ppm");
    }
    app.views.freeCameraOn = true;
    app.views.freeCamera = views.back().camera;
    for (int i = 0; i < 12; ++i) {
        app.views.freeCamera.moveForward(0.05f);  // 200 units a frame
        drawScene(app, app.views.freeCamera);
        app.resources.motionBlur.apply(0.9f);
    }
    writeFramePicture(folder + "/blur.ppm");
    app.settings.display.particles = false;
}

}  // namespace

int main(int argc, char** argv)
{
    const int frames = argc > 1 ? std::atoi(argv[1]) : 40;
    if (frames <= 0) {
        std::fprintf(stderr, "rallodex-render-bench: the frame count must be a positive number\n");
        return 1;
    }
    const auto owned = std::make_unique<App>();
    App& app = *owned;
    app.paced = false;
    const int created = createWindow(app, "Rallodex", 1024, 768);
    if (created != windowOk) {
        std::fprintf(stderr, "rallodex-render-bench: %s\n", windowResultText(created));
        return 1;
    }
    int triangles = 0;
    for (const Mesh& mesh : app.resources.world.meshes) triangles += mesh.indexCount / 3;
    std::printf("World: %d meshes, %d triangles; best of 3 rounds of %d frames per view and variant, 1024x768, %s\n",
                app.resources.world.count, triangles, frames, reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    const std::vector<View> views = fixedViews(app);
    std::printf("Views:");
    for (const View& view : views) std::printf(" %s", view.name);
    std::printf("\n\n%-32s %8s %12s %12s %12s\n", "variant", "fps", "wall ms", "cpu ms", "x immediate");
    Cost costs[std::size(variants)];
    for (std::size_t v = 0; v < std::size(variants); ++v) {
        costs[v] = measure(app, variants[v], views, frames, false);
        std::printf("%-32s %8.1f %12.2f %12.2f %12.2f\n", variants[v].name, 1.0 / costs[v].wall, costs[v].wall * 1000.0,
                    costs[v].cpu * 1000.0, costs[0].cpu / costs[v].cpu);
    }
    std::printf("\nCulling on against off (speed-up in processor time):\n");
    for (std::size_t v = 0; v < 5; ++v) {
        std::printf("  %-30s %5.2f\n", variants[v].name, costs[v].cpu / costs[v + 5].cpu);
    }
    const Cost blurred = measure(app, variants[9], views, frames, true);
    std::printf("\nMotion blur on buffer objects, culled: %.1f fps; %.2f ms wall and %.2f ms processor time a frame more\n",
                1.0 / blurred.wall, (blurred.wall - costs[9].wall) * 1000.0, (blurred.cpu - costs[9].cpu) * 1000.0);
    if (argc > 2) {
        writeViews(app, views, argv[2]);
    }
    destroyWindow(app);
    return 0;
}
