// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <GL/gl.h>
#include <string>

class Font;

// The needle's turn in degrees, counter-clockwise: 118 at rest, 131/12 less per unit of
// speed either way, with no limit.
float needleAngle(float speed);

// The speedometer over the lower right corner: the `dial` texture, and the `needle`
// texture turned for `speed` (blended when `transparency` is on).
void drawSpeedometer(GLuint dial, GLuint needle, float speed, bool transparency);

// The speed in figures under the speedometer: 25 km/h a speed unit, in mph when `mph`.
void drawSpeedText(Font& font, float speed, bool mph);

// The debug lines: frame rate, frame time and steering angle at the lower left, the last
// GL error at the upper left.
struct DebugReadout {
    float fps;             // drawn frames a second
    float frameMs;         // the last frame's time
    float steerAngle;      // radians
    const char* glError;   // null when there is none
};

// A warning for the player (a missed checkpoint, the wrong way) centred under the clock, in
// amber; nothing for an empty text.
void drawWarning(Font& font, const std::string& text);

// How the run stands, at the upper right: the checkpoints passed after the start line of the
// `total` there, as "CP 12/44".
void drawCheckpointCount(Font& font, int passed, int total);

// A line of text centred at the foot of the picture, in white.
void drawFootLine(Font& font, const std::string& text);

// Sets the text raster position at the lower left; prints the debug lines when given them.
void drawHud(Font& font, const DebugReadout* readout);
