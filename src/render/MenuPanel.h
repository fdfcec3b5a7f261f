// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

class Font;

// A menu as the screens show it: a dark panel over the live picture with a title, a column of
// lines (a label, and a value at the right for a setting) and notes under them.
// Layout is plain arithmetic, so the app finds the line under the mouse without GL.
// Depends on render/Font and render/PixelSpace for drawing.
struct MenuLine {
    std::string label;  // what the line does or sets
    std::string value;  // the setting's value, empty for a command
};

struct MenuPanel {
    std::string title;               // over the lines
    std::vector<MenuLine> lines;     // one a row
    std::vector<std::string> notes;  // small print under the lines (hints, results)
    int selected = 0;                // the highlighted line
};

// A rectangle of the picture in pixels, origin upper left.
struct PanelRect {
    int x, y, width, height;
};

// Where line `index` lies.
PanelRect menuLineRect(const MenuPanel& panel, int index);

// The line under picture pixel (x, y), origin upper left; -1 for none.
int menuLineAt(const MenuPanel& panel, int x, int y);

// Draws the panel over whatever the picture holds.
void drawMenuPanel(Font& titleFont, Font& textFont, const MenuPanel& panel);
