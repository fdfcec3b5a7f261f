// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Depends on render/Font and render/PixelSpace.

class Font;

// The letter for `gear`: "N" for 0, "R" for reverse, else its number.
const char* gearText(int gear);

// The engaged gear beside the speedometer, at the left of its dial's foot.
void drawGear(Font& font, int gear);
