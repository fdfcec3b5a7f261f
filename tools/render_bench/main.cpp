// Frame rates of the world draw paths, display lists, culling and the motion blur, measured
// in one run on the generated world through the real start-up and scene render.
//   rallodex-render-bench [frames per view and variant]
// Run it with the working directory beside the data folder "../bin", under a display.
#include <GL/gl.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>
#include "app/Game.h"
#include "app/RenderScene.h"
#include "app/Window.h"
#include "content/CarModel.h"
#include "content/Model.h"
#include "platform/display.h"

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
    const CheckpointList& course = game->checkpoints;
    int sharpest = 1;
    float smallestCos = 2.0f;
    for (int i = 1; i + 1 < course.count; ++i) {
        Vector4 in = course.positions[i] - course.positions[i - 1];
        Vector4 out = course.positions[i + 1] - course.positions[i];
        in.normalize();
        out.normalize();
        const float cosine = in.x * out.x + in.y * out.y + in.z * out.z;
        if (cosine < smallestCos) {
            smallestCos = cosine;
            sharpest = i;
        }
    }
    if (course.count > 2) {
        Vector4 back = course.positions[sharpest - 1] - course.positions[sharpest];
        back.normalize();
        Vector4 eye = course.positions[sharpest];
        eye += back.scaled(60.0f);
        eye += Vector4(0, 25, 0);
        views.push_back({"hairpin", lookingAt(eye, course.positions[sharpest])});
    }
    views.push_back({"lake", lookingAt(Vector4(3000, -780, 600), Vector4(3400, -875, 1000))});
    return views;
}

using Clock = std::chrono::steady_clock;

// Seconds per frame over `frames` frames of `draw`, each presented and finished.
template <class Draw>
double secondsPerFrame(int frames, Draw draw)
{
    draw();  // settle caches and the one-frame-old frustum
    glFinish();
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < frames; ++i) {
        draw();
        platform::swapBuffers();
    }
    glFinish();
    return std::chrono::duration<double>(Clock::now() - start).count() / frames;
}

double measure(const Variant& variant, const std::vector<View>& views, int frames, bool blur)
{
    game->renderPath = variant.path;
    game->displayListsOn = variant.lists;
    game->frustumCulling = variant.culling;
    double total = 0.0;
    for (const View& view : views) {
        game->freeCameraOn = &view != &views.front();
        game->freeCamera = view.camera;
        total += secondsPerFrame(frames, [blur] {
            if (!blur) {
                renderScene();
                return;
            }
            game->motionBlur.alpha = 0.5f;
            game->motionBlur.renderToTexture(true, renderScene);
            game->motionBlur.drawTexture();
        });
    }
    return total / views.size();
}

// Milliseconds of each step of one scene frame in the default chase view, each step finished.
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
        {"buffer-object world, culled", [] { game->drawWorldBufferObjects(); }},
        {"flags", [] { game->drawFlags(); }},
        {"water", [] { game->drawWater(); }},
        {"lens flare and frustum", [] { game->updateEffects(); }},
        {"speedometer", [] { game->drawSpeedometer(); }},
    };
    std::printf("\nWhere the default frame's time goes (%d frames each):\n", frames);
    for (const auto& step : steps) {
        renderScene();
        glFinish();
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < frames; ++i) {
            step.step();
            glFinish();
        }
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count() / frames;
        std::printf("  %-30s %7.2f ms\n", step.name, ms);
    }
    std::printf("  %-30s %7d of %d\n", "world meshes drawn", game->worldMeshesDrawn, game->worldModel->count);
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
    const int created = createWindow("Rallodex", 1024, 768, 32);
    if (created != windowOk) {
        std::fprintf(stderr, "rallodex-render-bench: %s\n", windowResultText(created));
        return 1;
    }
    int triangles = 0;
    for (const Mesh& mesh : game->worldModel->meshes) triangles += mesh.indexCount / 3;
    std::printf("World: %d meshes, %d triangles; %d frames per view and variant, 1024x768, %s\n",
                game->worldModel->count, triangles, frames, reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    const std::vector<View> views = fixedViews();
    std::printf("Views:");
    for (const View& view : views) std::printf(" %s", view.name);
    std::printf("\n\n%-32s %8s %9s %12s\n", "variant", "fps", "ms/frame", "x immediate");
    double immediate = 0.0;
    double seconds[std::size(variants)];
    for (std::size_t v = 0; v < std::size(variants); ++v) {
        seconds[v] = measure(variants[v], views, frames, false);
        if (v == 0) immediate = seconds[v];
        std::printf("%-32s %8.1f %9.2f %12.2f\n", variants[v].name, 1.0 / seconds[v], seconds[v] * 1000.0,
                    immediate / seconds[v]);
    }
    std::printf("\nCulling on against off (speed-up):\n");
    for (std::size_t v = 0; v < 5; ++v) {
        std::printf("  %-30s %5.2f\n", variants[v].name, seconds[v] / seconds[v + 5]);
    }
    const double blurred = measure(variants[9], views, frames, true);
    std::printf("\nMotion blur on buffer objects, culled: %.1f fps, %.2f ms a frame more than without\n",
                1.0 / blurred, (blurred - seconds[9]) * 1000.0);
    frameBreakdown(frames);
    destroyWindow();
    return 0;
}
