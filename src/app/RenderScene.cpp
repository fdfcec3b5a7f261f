#include "app/RenderScene.h"
#include <GL/gl.h>
#include <GL/glu.h>
#include <cstdio>
#include <string>
#include "app/Game.h"
#include "physics/VehicleUpdate.h"
#include "race/RaceClock.h"
#include "content/Model.h"
#include "render/BoxOutline.h"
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
// The clock and, after the finish, the results; a failed highscore save is told to the player.
void showRaceClock(Game& g)
{
    const std::string saveError = drawRaceClock(g.checkpoints, g.highscores, g.raceTimer, *g.largeFont);
    if (!saveError.empty()) {
        std::fprintf(stderr, "%s\n", saveError.c_str());
        g.statusMessage.show(saveError.c_str());
    }
}
} // namespace

void renderScene()
{
    Game& g = *game;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    const Camera& camera = g.freeCameraOn ? g.freeCamera : g.carCamera;
    setView(camera);
    g.skybox.draw(camera.eye.x, camera.eye.y, camera.eye.z, 100.0f, 100.0f, 100.0f);
    glEnable(GL_DEPTH_TEST);
    applyLight0(g.light);
    if (g.fogOn) {
        glEnable(GL_FOG);
        g.fog.apply(g.fps);
    }
    drawWorld(g);
    glDisable(GL_FOG);
    g.drawFlags();
    g.drawWater();
    g.updateEffects();
    updateVehicle();
    g.checkpoints.test(g.carCamera.eye);
    if (g.showBoxes) {
        g.checkpoints.drawBoxes();
        drawMeshBounds(*g.worldModel);
    }
    g.drawSpeedometer();
    g.drawHud();
    g.statusMessage.draw();
    if (g.particlesOn && !g.freeCameraOn && !g.egoCamera) {
        g.drawParticles();
    }
    showRaceClock(g);
    g.glErrorText = reinterpret_cast<const char*>(gluErrorString(glGetError()));
}
