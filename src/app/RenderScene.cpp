// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RenderScene.h"
#include <GL/gl.h>
#include <GL/glu.h>
#include <optional>
#include "app/Game.h"
#include "render/CarDrawing.h"
#include "render/ClockDraw.h"
#include "content/Model.h"
#include "render/BoxOutline.h"
#include "render/CheckpointBoxes.h"
#include "render/GhostCar.h"
#include "render/Hud.h"
#include "race/SplitGap.h"
#include "render/Light.h"
#include "render/CourseMap.h"
#include "render/PaceSign.h"

namespace {
void setView(const Camera& camera)
{
    gluLookAt(camera.eye.x, camera.eye.y, camera.eye.z, camera.center.x, camera.center.y, camera.center.z,
              camera.up.x, camera.up.y, camera.up.z);
}

Vector4 toVector(const physics::Vec3& v) { return Vector4(v.x, v.y, v.z); }

// The best run's car at this race time, once the clock runs and while G shows the ghost.
std::optional<GhostSample> shownGhost(const Game& g)
{
    const GhostRun& ghost = g.bestRun.ghost();
    if (!g.ghostVisible || ghost.samples.empty() || !g.sim->race().started) return std::nullopt;
    return ghostSampleAt(ghost, g.sim->raceSeconds());
}

// The world through the path the counter selects: immediate mode, vertex arrays, buffer objects.
void drawWorld(Game& g)
{
    switch (g.renderPath % 3) {
    case 0:
        g.drawWorldImmediate();
        break;
    case 1:
        g.drawWorldVertexArrays();
        break;
    default:
        g.drawWorldBufferObjects();
        break;
    }
}
// How the run stands over the picture: the pace note for the next bend, the checkpoint count
// and the course map with the car and the ghost.
void drawRunHud(const Game& g)
{
    const Simulation& sim = *g.sim;
    const CheckpointList& course = sim.course();
    const physics::Body& chassis = *sim.physics().chassis;
    const physics::Pose pose = chassis.pose();
    const Vector4 car = toVector(pose.position);
    const Vector4 velocity = toVector(chassis.linearVelocity());
    if (const Bend* bend = g.paceNotes.nextBend(g.paceNotes.distanceAlong(course, car), velocity.length())) {
        drawPaceSign(*g.largeFont, *bend);
    }
    drawCheckpointCount(*g.largeFont, static_cast<int>(sim.race().checkpointMs.size()), course.count - 2);
    // The car's forward axis is the third column of its rotation.
    MapMarks marks{car, Vector4(pose.rotation.m[0][2], pose.rotation.m[1][2], pose.rotation.m[2][2]), std::nullopt};
    if (const std::optional<GhostSample> ghost = shownGhost(g)) marks.ghost = toVector(ghost->chassis.position);
    drawCourseMap(g.courseMap, marks);
}
} // namespace

void drawVehicle(const Game& g)
{
    if (g.transparency) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    const bool invisible = g.egoCamera && !g.freeCameraOn;
    glColor4f(1.0f, 1.0f, 1.0f, invisible ? 0.0f : 1.0f);
    const PhysicsWorld& physics = g.sim->physics();
    CarPoses poses;
    const auto wheels = physics.wheels();
    for (size_t i = 0; i < wheels.size(); ++i) {
        poses.wheels[i] = wheels[i]->pose();
    }
    poses.chassis = physics.chassis->pose();
    const DriveState& drive = g.sim->drive();
    drawCar(*g.textureTable, *g.carModel, poses, drive.wheelSpin, drive.steerAngle);
    glDisable(GL_BLEND);
}

void drawGhost(const Game& g)
{
    if (const std::optional<GhostSample> ghost = shownGhost(g)) drawGhostCar(*g.textureTable, *g.carModel, *ghost);
}

void renderScene() { renderScene(nullptr); }

void renderScene(void (*afterStage)(FrameStage))
{
    const auto done = [afterStage](FrameStage stage) {
        if (afterStage != nullptr) afterStage(stage);
    };
    Game& g = *game;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    const Camera& camera = g.freeCameraOn ? g.freeCamera : g.carCamera;
    setView(camera);
    glEnable(GL_DEPTH_TEST);
    applyLight0(g.light);
    if (g.fogOn) {
        glEnable(GL_FOG);
        g.fog.apply(g.fps);
    }
    drawWorld(g);
    glDisable(GL_FOG);
    done(FrameStage::World);
    g.skybox.drawBehind(camera.eye.x, camera.eye.y, camera.eye.z, 100.0f, 100.0f, 100.0f);
    done(FrameStage::Sky);
    g.drawFlags();
    g.drawWater();
    done(FrameStage::FlagsAndWater);
    g.updateEffects();
    done(FrameStage::Flare);
    drawVehicle(g);
    drawGhost(g);
    done(FrameStage::Car);
    if (g.showBoxes) {
        drawCheckpointBoxes(g.sim->course());
        drawMeshBounds(*g.worldModel);
    }
    g.drawSpeedometer();
    g.drawHud();
    g.statusMessage.draw();
    if (g.particlesOn && !g.freeCameraOn && !g.egoCamera) {
        g.drawParticles();
    }
    const RaceState& race = g.sim->race();
    drawClock(*g.largeFont, race, g.highscores, shownGapMs(race, g.bestRun.ghost().checkpointMs));
    drawWarning(*g.largeFont, courseWarning(g.sim->watch(), g.sim->course().lastPassed));
    drawRunHud(g);
    g.glErrorText = reinterpret_cast<const char*>(gluErrorString(glGetError()));
    done(FrameStage::Overlays);
}
