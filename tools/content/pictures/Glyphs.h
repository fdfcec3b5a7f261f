// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace world {

// Text in 5x7 block capitals and digits, for lettering painted into pictures. Each
// character is five cells wide and seven high, with one empty column after it.

// Columns `text` covers, without the empty column after its last character.
int textColumns(const std::string& text);

// Whether cell (column, row) of `text` is inked; rows count down from the top. Cells
// outside the text are not; a character without a glyph is an error.
bool textInk(const std::string& text, int column, int row);

} // namespace world
