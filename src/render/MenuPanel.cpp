// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/MenuPanel.h"
#include <GL/gl.h>
#include <algorithm>
#include "render/Font.h"
#include "render/PixelSpace.h"

namespace {

// Layout is in a 1024 x 768 picture with y measured down from the top; only fillRect and printAt
// flip it for GL.
constexpr int pictureHeight = 768;
constexpr int panelWidth = 600;
// Centres the panel across the width: (1024 - 600) / 2 = 212.
constexpr int panelLeft = (1024 - panelWidth) / 2;
constexpr int lineHeight = 38;
constexpr int titleHeight = 70;
constexpr int noteHeight = 22;
constexpr int margin = 24;

int panelHeight(const MenuPanel& panel)
{
    // For 3 lines and 2 notes: 70 + 3 * 38 + 2 * 22 + 2 * 24 = 276 pixels.
    return titleHeight + static_cast<int>(panel.lines.size()) * lineHeight +
           static_cast<int>(panel.notes.size()) * noteHeight + 2 * margin;
}

// A little below the middle, so the race clock over the middle stays in view where there is room.
int panelTop(const MenuPanel& panel)
{
    const int height = panelHeight(panel);
    // For a height of 276: (768 - 276) / 2 + 60 = 306. The max keeps the upper bound at least 10,
    // as std::clamp needs, so a panel taller than 748 pixels sits 10 from the top.
    return std::clamp((pictureHeight - height) / 2 + 60, 10, std::max(10, pictureHeight - height - 10));
}

// A filled rectangle given with the upper-left origin, in the pixel space's lower-left one.
void fillRect(const PanelRect& r)
{
    // glRecti takes two corners, so the top row y becomes 768 - y and the bottom edge 768 - y -
    // height.
    glRecti(r.x, pictureHeight - r.y - r.height, r.x + r.width, pictureHeight - r.y);
}

// Text with its baseline `baseline` pixels below the top of the picture.
void printAt(Font& font, int x, int baseline, const std::string& text)
{
    // Window coordinates, so the raster position ignores the matrices PixelSpace sets.
    glWindowPos2i(x, pictureHeight - baseline);
    font.print("%s", text.c_str());
}

} // namespace

PanelRect menuLineRect(const MenuPanel& panel, int index)
{
    // Inset by margin / 2 on each side (576 wide) and stacked below the title.
    return {panelLeft + margin / 2, panelTop(panel) + margin + titleHeight + index * lineHeight, panelWidth - margin,
            lineHeight};
}

int menuLineAt(const MenuPanel& panel, int x, int y)
{
    for (int i = 0; i < static_cast<int>(panel.lines.size()); ++i) {
        const PanelRect r = menuLineRect(panel, i);
        // Half-open bounds, so a pixel on the border between two lines belongs to the lower one.
        if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) return i;
    }
    return -1;
}

void drawMenuPanel(Font& titleFont, Font& textFont, const MenuPanel& panel)
{
    PixelSpace pixels;
    const int top = panelTop(panel);
    glColor4f(0.02f, 0.03f, 0.06f, 0.78f);
    fillRect({panelLeft, top, panelWidth, panelHeight(panel)});
    glColor4f(0.95f, 0.6f, 0.1f, 1.0f);
    fillRect({panelLeft, top, panelWidth, 4});
    glColor3f(1.0f, 1.0f, 1.0f);
    printAt(titleFont, panelLeft + margin, top + margin + 30, panel.title);
    for (int i = 0; i < static_cast<int>(panel.lines.size()); ++i) {
        const PanelRect r = menuLineRect(panel, i);
        if (i == panel.selected) {
            glColor4f(0.95f, 0.6f, 0.1f, 0.85f);
            fillRect(r);
        }
        glColor3f(1.0f, 1.0f, 1.0f);
        const MenuLine& line = panel.lines[static_cast<std::size_t>(i)];
        printAt(titleFont, r.x + 14, r.y + 27, line.label);
        if (!line.value.empty()) {
            // Right-aligned, 14 pixels in from the line's right edge.
            printAt(titleFont, r.x + r.width - 14 - titleFont.width(line.value), r.y + 27, line.value);
        }
    }
    glColor3f(0.8f, 0.85f, 0.9f);
    const int notesTop = top + margin + titleHeight + static_cast<int>(panel.lines.size()) * lineHeight;
    for (std::size_t i = 0; i < panel.notes.size(); ++i) {
        printAt(textFont, panelLeft + margin, notesTop + 18 + static_cast<int>(i) * noteHeight, panel.notes[i]);
    }
    glColor3f(1.0f, 1.0f, 1.0f);
}
