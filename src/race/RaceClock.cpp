#include "race/RaceClock.h"
#include <GL/gl.h>
#include <cstdio>
#include "race/HighscoreTable.h"
#include "race/RaceState.h"
#include "render/Font.h"

namespace {

constexpr int listedTimes = 5;

} // namespace

std::string clockText(int ms)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%03d", ms / 60000, ms % 60000 / 1000, ms % 60000 % 1000);
    return text;
}

std::vector<ResultRow> resultRows(const HighscoreTable& highscores, int raceTimeMs)
{
    std::vector<ResultRow> rows;
    for (int i = 0; i < highscores.count() && i < listedTimes; ++i) {
        const int t = highscores.times[i];
        const double y = 0.15 - (i + 2) / 20.0;
        rows.push_back({std::to_string(i + 1) + ": " + clockText(t), t == raceTimeMs, static_cast<float>(y)});
    }
    return rows;
}

void drawClock(Font& font, const HighscoreTable& highscores)
{
    if (!raceStarted) return;
    glDisable(GL_LIGHTING);
    glBindTexture(GL_TEXTURE_2D, 0);
    glLoadIdentity();
    glTranslatef(0.0f, 0.0f, -1.0f);
    glColor3f(1.0f, 1.0f, 1.0f);
    glRasterPos2f(-0.05f, 0.15f);
    font.print("%s", clockText(raceTimeMs).c_str());
    if (!raceFinished) return;
    for (const ResultRow& row : resultRows(highscores, raceTimeMs)) {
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

std::string drawRaceClock(const CheckpointList& checkpoints, HighscoreTable& highscores, Timer*& raceTimer,
                          Font& font)
{
    std::string error = advanceRace(checkpoints, highscores, raceTimer);
    drawClock(font, highscores);
    return error;
}
