// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the car's driving figures in one run: on a flat test ground, and on the course
// when the game's data folder is named on the command line (the world is loaded and made
// collidable as the game does it: the track and the 20 course meshes).
//   physics_bench [data folder, e.g. ../bin]
#include <IL/il.h>
#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include "Ground.h"
#include "TestDrive.h"
#include "content/Model.h"
#include "content/SceneImport.h"
#include "content/TextureTable.h"
#include "physics/PhysicsSetup.h"
#include "platform/clock.h"

namespace {

constexpr float frameSeconds = 1.0f / 60.0f;

struct Figures {
    float topSpeed = 0.0f;
    float secondsTo95 = 0.0f;
    float reverseTopSpeed = 0.0f;
    float brakingDistance = 0.0f;
    float leftLateral = 0.0f;   // lateral acceleration holding full allowed left steering
    float rightLateral = 0.0f;
    // Per manoeuvre: largest roll in degrees (positive leaning right), share of frames with a
    // wheel off the ground, and whether the car went past its side.
    struct Roll {
        float degrees = 0.0f;
        float liftedShare = 0.0f;
        bool rolledOver = false;
    };
    Roll left, right, slalom;
    double stepMicroseconds = 0.0;  // one frame of driving control and step while accelerating
};

void idle(TestDrive& car, int frames)
{
    for (int i = 0; i < frames; ++i) car.step(DrivingKeys{});
}

// Holds W from rest for `frames`; records the speed trace's top, the time to 95% of it and
// the cost of a frame.
void accelerate(TestDrive& car, int frames, Figures& f)
{
    std::vector<float> trace;
    const int64_t begin = platform::counterNow();
    for (int i = 0; i < frames; ++i) {
        car.step(DrivingKeys{.forward = true});
        trace.push_back(car.groundSpeed());
    }
    f.stepMicroseconds =
        double(platform::counterNow() - begin) * 1e6 / double(platform::counterFrequency()) / double(frames);
    f.topSpeed = *std::max_element(trace.begin(), trace.end());
    const auto reached = std::find_if(trace.begin(), trace.end(), [&](float s) { return s >= 0.95f * f.topSpeed; });
    f.secondsTo95 = float(reached - trace.begin() + 1) * frameSeconds;
}

float brake(TestDrive& car)
{
    const physics::Vec3 from = car.position();
    for (int i = 0; i < 300 && car.groundSpeed() > 0.05f; ++i) car.step(DrivingKeys{.brake = true});
    return distance(car.position(), from);
}

// The car's roll in degrees: how far its left axis points up.
float rollDegrees(const TestDrive& car)
{
    return std::asin(std::clamp(car.pose().rotation.m[1][0], -1.0f, 1.0f)) * 57.29578f;
}

void track(Figures::Roll& roll, const TestDrive& car, int frames)
{
    const float degrees = rollDegrees(car);
    if (std::fabs(degrees) > std::fabs(roll.degrees)) roll.degrees = degrees;
    const auto wheels = car.world.wheels();
    if (std::any_of(wheels.begin(), wheels.end(), [](const physics::Wheel* w) { return !w->onGround(); })) {
        roll.liftedShare += 1.0f / float(frames);
    }
    roll.rolledOver = roll.rolledOver || car.upright() < 0.0f;
}

// Holds the steering key at top speed for eight seconds, long enough for the slow right
// steering to reach the limit too; the lateral acceleration is the speed times the heading's
// turn rate over the last second.
float turn(TestDrive& car, bool left, Figures::Roll& roll)
{
    for (int i = 0; i < 300; ++i) car.step(DrivingKeys{.forward = true});
    float heading = 0.0f, lateral = 0.0f;
    for (int i = 0; i < 480; ++i) {
        car.step(DrivingKeys{.forward = true, .left = left, .right = !left});
        track(roll, car, 480);
        const float now = std::atan2(car.pose().rotation.m[0][2], car.pose().rotation.m[2][2]);
        if (i >= 420) {
            float change = now - heading;
            change = std::remainder(change, 6.2831853f);
            lateral += std::fabs(change) / frameSeconds * car.groundSpeed() / 60.0f;
        }
        heading = now;
    }
    return lateral;
}

Figures measure(const Mesh& ground, const Vector4& start)
{
    Figures f;
    {
        TestDrive car(ground, start);
        idle(car, 60);
        accelerate(car, 600, f);
        f.brakingDistance = brake(car);
        idle(car, 60);
        for (int i = 0; i < 480; ++i) {
            car.step(DrivingKeys{.backward = true});
            f.reverseTopSpeed = std::max(f.reverseTopSpeed, car.groundSpeed());
        }
    }
    {
        TestDrive car(ground, start);
        f.leftLateral = turn(car, true, f.left);
    }
    {
        TestDrive car(ground, start);
        f.rightLateral = turn(car, false, f.right);
    }
    TestDrive car(ground, start);
    for (int i = 0; i < 300; ++i) car.step(DrivingKeys{.forward = true});
    for (int i = 0; i < 480; ++i) {
        const bool left = (i / 60) % 2 == 0;
        car.step(DrivingKeys{.forward = true, .left = left, .right = !left});
        track(f.slalom, car, 480);
    }
    return f;
}

// On the course only the start straight is free road: 420 units ahead of the start line,
// enough to reach top speed in five seconds and stop. The walled road is too narrow for
// turns at full allowed steering, which the slow steering reaches only after seconds.
Figures measureCourse(const Model& world)
{
    Figures f;
    const Stage& stage = stages[0];
    TestDrive car(world.meshes[size_t(stage.roadMesh)], startOf(stage));
    cookCourseMeshes(car.world, world, stage);
    idle(car, 60);
    accelerate(car, 300, f);
    f.brakingDistance = brake(car);
    return f;
}

void reportStraight(const Figures& f)
{
    std::printf("  top speed %.1f units/s, 95%% of it after %.2f s\n", f.topSpeed, f.secondsTo95);
    std::printf("  braking distance from top speed %.1f units\n", f.brakingDistance);
}

void reportStep(const Figures& f)
{
    std::printf("  one frame of driving control and step: %.1f us, %.4f of a 1/60 s frame\n", f.stepMicroseconds,
                f.stepMicroseconds * 1e-6 / frameSeconds);
}

void reportFlat(const Figures& f)
{
    std::printf("flat test ground\n");
    reportStraight(f);
    std::printf("  reverse top speed %.1f units/s\n", f.reverseTopSpeed);
    std::printf("  lateral acceleration at full steering: left %.1f, right %.1f units/s^2\n", f.leftLateral,
                f.rightLateral);
    const std::pair<const char*, const Figures::Roll*> rolls[] = {
        {"left turn", &f.left}, {"right turn", &f.right}, {"slalom", &f.slalom}};
    for (const auto& [name, roll] : rolls) {
        std::printf("  %s at top speed: largest roll %.1f degrees, a wheel off the ground in %.0f%% of frames, %s\n",
                    name, roll->degrees, roll->liftedShare * 100.0f, roll->rolledOver ? "rolled over" : "no rollover");
    }
    reportStep(f);
}

void reportCourse(const Figures& f, const Figures& flat)
{
    std::printf("course (track and 20 course meshes, along the start straight)\n");
    reportStraight(f);
    reportStep(f);
    std::printf("  step cost %.2f times the flat ground's\n", f.stepMicroseconds / flat.stepMicroseconds);
}

// The course needs a GL context because loading the world loads the model textures.
int measureCourse(const std::string& dataFolder, const Figures& flat)
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "physics_bench: no video for the course textures: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    ilInit();
    const std::string models = dataFolder + "/gfx/models/";
    Model world;
    TextureTable textures;
    int result = 1;
    if (context == nullptr) {
        std::fprintf(stderr, "physics_bench: no GL context: %s\n", SDL_GetError());
    } else if (!loadWorldModel(world, textures, models + "world.fbx", models + "world.rdx")) {
        std::fprintf(stderr, "physics_bench: %sworld.fbx: the world cannot be loaded\n", models.c_str());
    } else if (world.count <= stages[0].lastWallMesh || world.count <= stages[0].roadMesh) {
        std::fprintf(stderr, "physics_bench: %sworld.fbx: the world model has %d meshes; the road is mesh %d\n",
                     models.c_str(), world.count, stages[0].roadMesh);
    } else {
        reportCourse(measureCourse(world), flat);
        result = 0;
    }
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return result;
}

}  // namespace

int main(int argc, char** argv)
{
    const Figures flat = measure(flatGround(), Vector4(1500.0f, 2.0f, 0.0f));
    reportFlat(flat);
    return argc > 1 ? measureCourse(argv[1], flat) : 0;
}
