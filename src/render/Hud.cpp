#include <GL/gl.h>
#include "app/Game.h"
#include "app/Timer.h"
#include "render/Font.h"

void Game::drawHud()
{
    glDisable(GL_LIGHTING);
    glLoadIdentity();
    glTranslatef(0.0f, 0.0f, -1.0f);
    glRasterPos2f(-0.54f, -0.39f);
    const float frameMs = frameTimer->readMs();
    fps = 1000.0f / frameMs;
    if (!debugDisplay) {
        return;
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    glColor3f(1.0f, 1.0f, 1.0f);
    smallFont->print("FPS: %5.2f (%5.2f ms) %5.2f", fps, frameMs, 0.0f);
    glRasterPos2f(-0.54f, 0.39f);
    smallFont->print("Error: %s", glErrorText != nullptr ? glErrorText : "none");
}
