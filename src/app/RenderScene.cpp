#include "app/RenderScene.h"
#include <GL/gl.h>
#include <GL/glu.h>
#include "app/Game.h"

namespace {
void setView(const Camera& camera)
{
    gluLookAt(camera.eye.x, camera.eye.y, camera.eye.z, camera.center.x, camera.center.y, camera.center.z,
              camera.up.x, camera.up.y, camera.up.z);
}
} // namespace

void renderScene()
{
    Game& g = *game;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    setView(g.freeCameraOn ? g.freeCamera : g.carCamera);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_FOG);
    g.drawHud();
    g.statusMessage.draw();
    g.glErrorText = reinterpret_cast<const char*>(gluErrorString(glGetError()));
}
