#include "app/RenderScene.h"
#include <GL/gl.h>
#include <GL/glu.h>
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

namespace {
void setView(const Camera& camera)
{
    gluLookAt(camera.eye.x, camera.eye.y, camera.eye.z, camera.center.x, camera.center.y, camera.center.z,
              camera.up.x, camera.up.y, camera.up.z);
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
    const GhostRun& ghost = g.bestRun.ghost();
    if (!g.ghostVisible || ghost.samples.empty() || !g.sim->race().started) return;
    drawGhostCar(*g.textureTable, *g.carModel, ghostSampleAt(ghost, g.sim->raceSeconds()));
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
    g.glErrorText = reinterpret_cast<const char*>(gluErrorString(glGetError()));
    done(FrameStage::Overlays);
}
