// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Depends on race/PaceNotes (the bend) and render/Font; draws with GL.

class Font;
struct Bend;

// The pace note for `bend` at the top middle of the 1024 x 768 picture: on a dark panel a white
// arrow that turns to the bend's side, the further the tighter its grade, and the grade's number
// on the other side; a hairpin is a U-turn arrow on a red panel, without a number.
void drawPaceSign(Font& font, const Bend& bend);
