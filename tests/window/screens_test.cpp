// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include "harness/GameWindow.h"
#include "app/SettingsFile.h"
#include "render/MenuPanel.h"

namespace {

using platform::Key;

class ScreensTest : public GameWindow {
protected:
    void open(Screen screen)
    {
        app->ui.screen = screen;
        app->ui.selected = 0;
    }

    // The middle of line `line` of the menu up now, as a window point.
    PanelRect lineRect(int line) { return menuLineRect(screenPanel(*app), line); }

    void click(int line)
    {
        const PanelRect r = lineRect(line);
        platform::injectMouse(r.x + r.width / 2, r.y + r.height / 2, false);
        platform::injectMouse(r.x + r.width / 2, r.y + r.height / 2, true);
        ASSERT_TRUE(settle());
    }

    std::string selectedLabel()
    {
        const MenuPanel panel = screenPanel(*app);
        return panel.lines[static_cast<std::size_t>(panel.selected)].label;
    }

    std::string valueOf(const std::string& label)
    {
        for (const MenuLine& line : screenPanel(*app).lines) {
            if (line.label == label) return line.value;
        }
        return "(no line " + label + ")";
    }
};

// The title's lines, chosen with the keys and with the mouse: Drive starts a race from the
// start; Best times and Settings open their screens and Esc comes back.
TEST_F(ScreensTest, TheTitleIsDrivenByKeysAndMouse)
{
    open(Screen::Title);
    runFrames(2);
    EXPECT_EQ(selectedLabel(), "Drive");
    press(Key::Down);
    press(Key::Down);
    ASSERT_TRUE(settle());
    EXPECT_EQ(selectedLabel(), "Best times");
    press(Key::Return);
    ASSERT_TRUE(settle());
    EXPECT_EQ(app->ui.screen, Screen::BestTimes);
    press(Key::Escape);
    ASSERT_TRUE(settle());
    EXPECT_EQ(app->ui.screen, Screen::Title);
    click(3);
    EXPECT_EQ(app->ui.screen, Screen::Settings);
    press(Key::Escape);
    ASSERT_TRUE(settle());
    click(0);
    EXPECT_EQ(app->ui.screen, Screen::Race);
    EXPECT_FALSE(app->race.sim->race().started);
    runFrames(2);
}

// The title's Stage line loads each stage in turn at once, with its own course and times, and
// the choice is what the next start races; after the last stage comes the first again.
TEST_F(ScreensTest, TheTitleStepsThroughTheStagesAndRemembersTheChoice)
{
    open(Screen::Title);
    press(Key::Down);
    for (std::size_t step = 1; step <= std::size(stages); ++step) {
        const Stage& expected = stages[step % std::size(stages)];
        press(Key::Right);
        ASSERT_TRUE(settle());
        EXPECT_EQ(app->race.stage, &expected);
        EXPECT_EQ(valueOf("Stage"), expected.title);
        EXPECT_EQ(app->race.highscores.path, stagePaths(expected).highscores);
        App next;  // the next start
        loadSettings(next);
        EXPECT_EQ(next.settings.stage, expected.name);
        runFrames(2);
    }
    press(Key::Up);
    press(Key::Return);  // Drive
    ASSERT_TRUE(settle());
    runFrames(2);
    EXPECT_EQ(app->ui.screen, Screen::Race);
    EXPECT_FALSE(app->race.sim->race().started);
}

// A controller alone gets through the menus: the pad moves the highlight, A chooses, B goes
// back, and Start opens the pause menu in a race.
TEST_F(ScreensTest, AControllerDrivesTheMenus)
{
    const auto tap = [](platform::PadButton button) {
        platform::injectPadButton(button, true);
        platform::injectPadButton(button, false);
    };
    open(Screen::Title);
    tap(platform::PadButton::DPadDown);
    tap(platform::PadButton::DPadDown);
    tap(platform::PadButton::A);
    ASSERT_TRUE(settle());
    EXPECT_EQ(app->ui.screen, Screen::BestTimes);
    tap(platform::PadButton::B);
    tap(platform::PadButton::A);  // Drive
    ASSERT_TRUE(settle());
    EXPECT_EQ(app->ui.screen, Screen::Race);
    tap(platform::PadButton::Start);
    ASSERT_TRUE(settle());
    EXPECT_EQ(app->ui.screen, Screen::Pause);
}

// The pause menu holds the race; Restart puts the car back on the start with the clock cleared.
TEST_F(ScreensTest, ThePauseMenuHoldsTheRaceAndRestarts)
{
    platform::injectKey(Key::W, true);
    for (int i = 0; i < 600 && !app->race.sim->race().started; ++i) runFrames(1);
    platform::injectKey(Key::W, false);
    ASSERT_TRUE(app->race.sim->race().started);
    runFrames(10);
    press(Key::Escape);
    runFrames(1);
    const int held = app->race.sim->race().timeMs;
    runFrames(30);
    EXPECT_EQ(app->race.sim->race().timeMs, held);
    EXPECT_EQ(app->ui.screen, Screen::Pause);
    press(Key::Down);  // Restart
    press(Key::Return);
    runFrames(1);
    EXPECT_EQ(app->ui.screen, Screen::Race);
    EXPECT_FALSE(app->race.sim->race().started);
}

// A preset sets the draw items; an F-key toggle makes the preset Custom.
TEST_F(ScreensTest, TheDisplayPageSetsAPresetAndAnFKeyMakesItCustom)
{
    open(Screen::Settings);
    press(Key::Return);  // Display
    ASSERT_TRUE(settle());
    EXPECT_EQ(valueOf("Quality"), "Medium");
    press(Key::Down);  // Quality
    press(Key::Right);
    ASSERT_TRUE(settle());
    EXPECT_EQ(valueOf("Quality"), "High");
    EXPECT_TRUE(app->settings.display.fog);
    press(Key::Left);
    press(Key::Left);
    ASSERT_TRUE(settle());
    EXPECT_EQ(valueOf("Quality"), "Low");
    EXPECT_FALSE(app->settings.display.motionBlur);
    press(Key::F8);
    ASSERT_TRUE(settle());
    EXPECT_EQ(valueOf("Quality"), "Custom");
    EXPECT_EQ(valueOf("Culling"), "Off");
}

// The clock is drawn after the motion blur: at speed its white digits are the same pixels
// with the blur on as with it off, though the digits change from frame to frame.
TEST_F(ScreensTest, TheBlurNeverSmearsTheClock)
{
    platform::injectKey(Key::W, true);
    for (int i = 0; i < 900 && !(app->race.sim->race().started && app->race.sim->speed() > 4.0f); ++i) runFrames(1);
    platform::injectKey(Key::W, false);
    ASSERT_GT(app->race.sim->speed(), 4.0f);
    runFrames(1);  // a blurred frame kept
    for (int i = 0; i < 7; ++i) app->race.sim->step(StepInput{});  // the clock's last digits move on
    const std::vector<std::uint8_t> blurred = drawAndReadFrame();
    app->settings.display.motionBlur = false;
    const std::vector<std::uint8_t> sharp = drawAndReadFrame();
    const auto white = [](const std::vector<std::uint8_t>& frame, std::size_t at) {
        return frame[at] == 255 && frame[at + 1] == 255 && frame[at + 2] == 255;
    };
    drawScene(*app, shownCamera(app->views));  // the same scene without the HUD over it
    const std::vector<std::uint8_t> bare = readBackBuffer();
    // The clock's pixels are those the HUD made white; each of them is white in the blurred frame too.
    int digits = 0, smeared = 0;
    for (int y = 480; y < 570; ++y) {
        for (int x = 380; x < 700; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * 1024 + x) * 3;
            if (!white(sharp, at) || white(bare, at)) continue;
            ++digits;
            smeared += white(blurred, at) ? 0 : 1;
        }
    }
    EXPECT_GT(digits, 100);
    EXPECT_EQ(smeared, 0);
}

// A key already in use or kept by the game is refused with a line and the wait goes on; a free
// key is bound, kept in the settings file and read back by the next start; Reset to defaults
// puts the keys back.
TEST_F(ScreensTest, TheControlsPageRebindsAndTheFileKeepsIt)
{
    open(Screen::Settings);
    for (int i = 0; i < 3; ++i) press(Key::Down);  // Display, Sound, Camera and HUD, Controls
    press(Key::Return);
    ASSERT_TRUE(settle());
    ASSERT_EQ(selectedLabel(), "Accelerate");
    EXPECT_EQ(valueOf("Accelerate"), "W / Right Trigger");
    press(Key::Return);
    press(Key::Space);
    ASSERT_TRUE(settle());
    EXPECT_EQ(app->ui.status.shownText(), "Space is already bound to Brake");
    press(Key::F5);
    ASSERT_TRUE(settle());
    EXPECT_EQ(app->ui.status.shownText(), "F5 is kept by the game");
    EXPECT_GE(app->ui.rebinding, 0);
    press(Key::E);
    ASSERT_TRUE(settle());
    EXPECT_EQ(app->ui.rebinding, -1);
    EXPECT_EQ(valueOf("Accelerate"), "E / Right Trigger");
    press(Key::Down);  // Reverse: a controller button this time
    press(Key::Return);
    platform::injectPadButton(platform::PadButton::X, true);
    platform::injectPadButton(platform::PadButton::X, false);
    ASSERT_TRUE(settle());
    EXPECT_EQ(valueOf("Reverse"), "S / X");

    std::string notice;
    const Settings kept = SettingsFile(app->settingsFile.path()).load(notice);
    EXPECT_EQ(notice, "");
    EXPECT_EQ(kept.bindings, app->settings.bindings);

    App next;  // the next start
    loadSettings(next);
    EXPECT_EQ(next.settings.bindings.keys[static_cast<std::size_t>(Action::Accelerate)], Key::E);

    for (int i = 0; i < static_cast<int>(actionCount) - 1; ++i) press(Key::Down);  // Reset to defaults
    press(Key::Return);
    ASSERT_TRUE(settle());
    EXPECT_EQ(app->settings.bindings, Bindings{});
    EXPECT_EQ(SettingsFile(app->settingsFile.path()).load(notice).bindings, Bindings{});
}

// The keys in force drive the car: the rebound key accelerates and the old one no longer does.
TEST_F(ScreensTest, AReboundKeyDrivesTheCar)
{
    ASSERT_EQ(rebindKey(app->settings.bindings, Action::Accelerate, Key::E), "");
    platform::injectKey(Key::W, true);
    ASSERT_TRUE(settle());
    sampleInput(*app);
    EXPECT_FALSE(app->race.input.keys.forward);
    platform::injectKey(Key::W, false);
    platform::injectKey(Key::E, true);
    ASSERT_TRUE(settle());
    sampleInput(*app);
    EXPECT_TRUE(app->race.input.keys.forward);
    platform::injectKey(Key::E, false);
}

}  // namespace
