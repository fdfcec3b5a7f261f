// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/GearDraw.h"
#include <GL/gl.h>
#include "render/Font.h"
#include "render/PixelSpace.h"

const char* gearText(int gear)
{
    static const char* const numbers[] = {"N", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    if (gear < 0) return "R";
    // The gear itself is the index, with 0 as neutral; gears 10 and up show "?".
    return gear < 10 ? numbers[gear] : "?";
}

void drawGear(Font& font, int gear)
{
    PixelSpace pixels;
    glColor3f(1.0f, 1.0f, 1.0f);
    // Right-aligned: the text ends 8 pixels left of the dial's edge at 1024 - 256, 24 pixels up.
    glWindowPos2i(1024 - 256 - 8 - font.width(gearText(gear)), 24);
    font.print("%s", gearText(gear));
}
