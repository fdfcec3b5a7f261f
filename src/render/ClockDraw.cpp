#include "render/ClockDraw.h"
#include <GL/gl.h>
#include "race/RaceClock.h"
#include "race/RaceState.h"
#include "render/Font.h"

void drawClock(Font& font, const RaceState& race, const HighscoreTable& highscores)
{
    if (!race.started) return;
    glDisable(GL_LIGHTING);
    glBindTexture(GL_TEXTURE_2D, 0);
    glLoadIdentity();
    glTranslatef(0.0f, 0.0f, -1.0f);
    glColor3f(1.0f, 1.0f, 1.0f);
    glRasterPos2f(-0.05f, 0.15f);
    font.print("%s", clockText(race.timeMs).c_str());
    if (!race.finished) return;
    for (const ResultRow& row : resultRows(highscores, race.timeMs)) {
        if (row.current) {
            glColor3f(0.3f, 1.0f, 0.3f);
        } else {
            glColor3f(1.0f, 0.3f, 0.3f);
        }
        glRasterPos2f(-0.15f, row.y);
        font.print("%s", row.text.c_str());
        glColor3f(1.0f, 1.0f, 1.0f);
    }
}
