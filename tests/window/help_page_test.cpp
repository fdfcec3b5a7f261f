// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HelpScreen.h"
#include "harness/GameWindow.h"

namespace {

using HelpPageTest = GameWindow;

bool isText(const std::uint8_t* p) { return p[0] < 16 && p[1] < 16 && p[2] < 16; }
bool isCard(const std::uint8_t* p) { return p[0] > 180 && p[1] > 170 && p[2] > 150; }

// Every key line of the help page is printed on the card of the help picture: the rows that
// hold the lines' black letters are card-coloured at the card's left margin.
TEST_F(HelpPageTest, EveryKeyLineLiesOnTheCard)
{
    drawHelpPage(app->resources.effectTextures.menu, *app->resources.smallFont, app->settings.bindings);
    const std::vector<std::uint8_t> frame = readBackBuffer();
    constexpr int margin = 440;  // left of the letters, inside the card
    int textRows = 0;
    for (int y = 0; y < 768; ++y) {
        bool text = false;
        for (int x = margin + 10; x < 760 && !text; ++x) text = isText(&frame[(static_cast<std::size_t>(y) * 1024 + x) * 3]);
        if (!text) continue;
        ++textRows;
        EXPECT_TRUE(isCard(&frame[(static_cast<std::size_t>(y) * 1024 + margin) * 3])) << "a key line off the card at row " << 767 - y;
    }
    EXPECT_GT(textRows, 100);
}

}  // namespace
