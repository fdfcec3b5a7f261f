// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/Hud.h"
#include <GL/gl.h>
#include <GL/glu.h>
#include <cmath>
#include <cstdio>
#include "render/Font.h"
#include "render/PixelSpace.h"

namespace {

// The dial over the lower right corner of a 1024 x 768 screen.
void drawDial()
{
    glBegin(GL_QUADS);
    glColor3f(1.0f, 1.0f, 1.0f);
    glTexCoord2f(0.0f, 0.0f);
    // The quad spans x 768..1024 and y 0..249.6 in the pixel space that drawSpeedometer sets.
    glVertex2f(768.0f, 0.0f);
    glTexCoord2f(1.0f, 0.0f);
    glVertex2f(1024.0f, 0.0f);
    glTexCoord2f(1.0f, 1.0f);
    glVertex2f(1024.0f, 249.6f);
    glTexCoord2f(0.0f, 1.0f);
    glVertex2f(768.0f, 249.6f);
    glEnd();
}

// The needle around its pivot, pointing up before it is turned.
void drawNeedle()
{
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.0f);
    // 24 pixels wide, reaching 12 below the pivot and 170 above it, so the rotation in
    // drawSpeedometer turns it about its pivot at the origin.
    glVertex2f(-12.0f, -12.0f);
    glTexCoord2f(1.0f, 0.0f);
    glVertex2f(12.0f, -12.0f);
    glTexCoord2f(1.0f, 1.0f);
    glVertex2f(12.0f, 170.0f);
    glTexCoord2f(0.0f, 1.0f);
    glVertex2f(-12.0f, 170.0f);
    glEnd();
}

}  // namespace

// At speed 12 the needle sits at 118 - 131 = -13 degrees; a reverse speed turns it the same way.
float needleAngle(float speed) { return 118.0f - std::fabs(speed) * 131.0f / 12.0f; }

void drawSpeedometer(GLuint dial, GLuint needle, float speed, bool transparency)
{
    glColor4f(1.0f, 1.0f, 1.0f, 0.7f);
    // With depth test and lighting off, the dial lies over the scene unlit. Both are turned back
    // on at the end, whatever they were before.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    if (transparency) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // Pixel coordinates of a 1024 x 768 screen, whatever the window's real size.
    gluOrtho2D(0.0, 1024.0, 0.0, 768.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();

    glBindTexture(GL_TEXTURE_2D, dial);
    drawDial();
    glBindTexture(GL_TEXTURE_2D, needle);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    // The needle's pivot on the dial; drawSpeedText centres its figures under the same x.
    glTranslatef(936.0f, 85.0f, 0.0f);
    glRotatef(needleAngle(speed), 0.0f, 0.0f, 1.0f);
    drawNeedle();

    glLoadIdentity();
    // The pushed projection is popped and then replaced by the game's perspective: 45 degrees,
    // 4:3, near 1, far 5000.
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glLoadIdentity();
    gluPerspective(45.0, 1.3333334, 1.0, 5000.0);
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    // Blending ends off even when it was on before the call.
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
}

void drawWarning(Font& font, const std::string& text)
{
    if (text.empty()) return;
    glDisable(GL_LIGHTING);
    glBindTexture(GL_TEXTURE_2D, 0);
    glLoadIdentity();
    glTranslatef(0.0f, 0.0f, -1.0f);
    glColor3f(1.0f, 0.75f, 0.2f);
    // One unit in front of the eye, at the picture's middle and a little above it.
    glRasterPos2f(0.0f, 0.05f);
    // Half the text's width back from the middle: a bitmap of no pixels only moves the raster.
    glBitmap(0, 0, 0.0f, 0.0f, -0.5f * static_cast<float>(font.width(text)), 0.0f, nullptr);
    font.print("%s", text.c_str());
    // White again for whatever is drawn next.
    glColor3f(1.0f, 1.0f, 1.0f);
}

void drawSpeedText(Font& font, float speed, bool mph)
{
    constexpr float kmhPerUnit = 25.0f;
    constexpr float kmPerMile = 1.609344f;
    // Speed 4 gives 100 km/h, or lround(62.14) = 62 mph.
    const float kmh = std::fabs(speed) * kmhPerUnit;
    char text[32];
    std::snprintf(text, sizeof text, "%d %s", static_cast<int>(std::lround(mph ? kmh / kmPerMile : kmh)),
                  mph ? "mph" : "km/h");
    PixelSpace pixels;
    glColor3f(1.0f, 1.0f, 1.0f);
    // Centred under the needle's pivot, 14 pixels up.
    glWindowPos2i(936 - font.width(text) / 2, 14);
    font.print("%s", text);
}

void drawFootLine(Font& font, const std::string& text)
{
    PixelSpace pixels;
    glColor3f(1.0f, 1.0f, 1.0f);
    // Centred on x 512, 24 pixels up, the same height as the gear letter.
    glWindowPos2i(512 - font.width(text) / 2, 24);
    font.print("%s", text.c_str());
}

void drawCheckpointCount(Font& font, int passed, int total)
{
    char text[32];
    std::snprintf(text, sizeof text, "CP %d/%d", passed, total);
    PixelSpace pixels;
    glColor3f(1.0f, 1.0f, 1.0f);
    // Right edge 16 pixels in from the right side, 36 pixels below the top.
    glWindowPos2i(1024 - 16 - font.width(text), 768 - 36);
    font.print("%s", text);
}

void drawHud(Font& font, const DebugReadout* readout)
{
    glDisable(GL_LIGHTING);
    glLoadIdentity();
    glTranslatef(0.0f, 0.0f, -1.0f);
    // Set even without a readout, so text printed next starts at the lower left.
    glRasterPos2f(-0.54f, -0.39f);
    if (readout == nullptr) {
        return;
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    glColor3f(1.0f, 1.0f, 1.0f);
    font.print("FPS: %5.2f (%5.2f ms) %5.2f", readout->fps, readout->frameMs, readout->steerAngle);
    glRasterPos2f(-0.54f, 0.39f);
    font.print("Error: %s", readout->glError != nullptr ? readout->glError : "none");
}
