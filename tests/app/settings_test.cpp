// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <set>
#include <string>
#include "app/Settings.h"
#include "sound/Sound.h"

namespace {

using platform::Key;
using platform::PadButton;

TEST(Quality, PresetsSetTheirItemsAndAnyChangeMakesThemCustom)
{
    DisplaySettings display;
    EXPECT_EQ(matchingQuality(display), Quality::Medium); // the defaults are the game's start values

    applyQuality(display, Quality::High);
    EXPECT_TRUE(display.fog);
    EXPECT_EQ(display.quality, Quality::High);
    EXPECT_EQ(matchingQuality(display), Quality::High);

    // These items are set off their Medium values so the test shows that Low overwrites them,
    // while fullScreen, not a quality item, survives.
    display.renderPath = 0; // as F6 would
    display.displayLists = true;
    display.fullScreen = false;
    applyQuality(display, Quality::Low);
    EXPECT_EQ(display.renderPath, 2);
    EXPECT_FALSE(display.displayLists || display.fog || display.motionBlur || display.transparency);
    EXPECT_EQ(display.textureQuality, 0);
    EXPECT_EQ(display.mipmapMode, 1);
    EXPECT_FALSE(display.fullScreen); // not a quality item
    EXPECT_EQ(matchingQuality(display), Quality::Low);

    applyQuality(display, Quality::Medium);
    EXPECT_EQ(matchingQuality(display), Quality::Medium);
    // Member pointers let one loop flip each boolean item in turn on a copy. Any single flip must
    // read as Custom, and applying Custom must keep the flip.
    bool DisplaySettings::*const toggles[] = {&DisplaySettings::displayLists, &DisplaySettings::culling,
                                              &DisplaySettings::particles, &DisplaySettings::motionBlur,
                                              &DisplaySettings::transparency};
    for (bool DisplaySettings::*toggle : toggles) {
        DisplaySettings changed = display;
        changed.*toggle = !(changed.*toggle);
        EXPECT_EQ(matchingQuality(changed), Quality::Custom);
        applyQuality(changed, Quality::Custom);
        EXPECT_EQ(changed.*toggle, !(display.*toggle)); // Custom keeps the items
    }
    // A non-boolean item counts as well.
    DisplaySettings filtered = display;
    filtered.textureQuality = 1;
    EXPECT_EQ(matchingQuality(filtered), Quality::Custom);
}

// The settings' share goes onto the music's levels and comes back unchanged from them.
TEST(SoundVolume, MapsOntoTheMusicLevelsAndBackAndStartsAtTodaysLevel)
{
    // Never initialised, so there is no stream and setVolumePercent only sets the level.
    Sound music;  // without a device: only the level changes
    const auto levelOf = [&music](int volume) {
        music.setVolumePercent(volume);
        return music.volume;
    };
    EXPECT_EQ(levelOf(0), 0);
    // (100 · 255 + 50) / 100 = 255.
    EXPECT_EQ(levelOf(100), 255);
    // The settings' default share must land within one level of the old starting volume of 50.
    EXPECT_NEAR(levelOf(SoundSettings{}.musicVolume), 50, 1);
    // Every percent must come back exactly. Since 255 levels exceed 101 percents, each percent has
    // its own level to map back from.
    for (int volume = 0; volume <= 100; ++volume) EXPECT_EQ(musicVolumeOf(levelOf(volume)), volume);
    // Over 100 is clamped before mapping.
    EXPECT_EQ(levelOf(140), 255);
    // volumeUp has no upper limit, so musicVolumeOf must cap large levels at 100.
    EXPECT_EQ(musicVolumeOf(400), 100); // the + key can go past the top
}

TEST(Bindings, DefaultsAreTodaysKeysAndButtons)
{
    const Bindings bindings;
    // The binding tables are indexed by the action's numeric value.
    const auto key = [&](Action a) { return bindings.keys[static_cast<std::size_t>(a)]; };
    const auto pad = [&](Action a) { return bindings.pad[static_cast<std::size_t>(a)]; };
    EXPECT_EQ(key(Action::Accelerate), Key::W);
    EXPECT_EQ(key(Action::Brake), Key::Space);
    EXPECT_EQ(key(Action::NewRace), Key::Return);
    EXPECT_EQ(key(Action::FreeCamera), Key::C);
    EXPECT_EQ(pad(Action::Accelerate), PadButton::RightTrigger);
    EXPECT_EQ(pad(Action::Reverse), PadButton::LeftTrigger);
    EXPECT_EQ(pad(Action::Brake), PadButton::A);
    EXPECT_EQ(pad(Action::Reset), PadButton::Y);
    EXPECT_EQ(pad(Action::Pause), PadButton::Start);
    EXPECT_EQ(actionForPad(bindings, PadButton::Back), Action::NewRace);
    // Action::Count is the answer for a button or key that no action holds.
    EXPECT_EQ(actionForPad(bindings, PadButton::None), Action::Count);
    EXPECT_EQ(actionForKey(bindings, Key::G), Action::Ghost);
    EXPECT_EQ(actionForKey(bindings, Key::Z), Action::Count);

    // Sets drop duplicates, so equal sizes show that every action has its own name and label.
    std::set<std::string> names, labels;
    for (std::size_t i = 0; i < actionCount; ++i) {
        names.insert(actionName(static_cast<Action>(i)));
        labels.insert(actionLabel(static_cast<Action>(i)));
    }
    EXPECT_EQ(names.size(), actionCount);
    EXPECT_EQ(labels.size(), actionCount);
}

TEST(Bindings, ARefusedKeyOrButtonChangesNothingAndSaysWhy)
{
    const struct {
        Action action;
        Key key;
        const char* refusal;
    } keys[] = {
        {Action::Accelerate, Key::Up, "Up is kept by the game"}, // the free camera climbs
        {Action::Accelerate, Key::Space, "Space is already bound to Brake"},
        {Action::SteerLeft, Key::F5, "F5 is kept by the game"},
        {Action::SteerLeft, Key::Escape, "Escape is kept by the game"},
        {Action::Reset, Key::Plus, "Plus is kept by the game"},
        {Action::Reset, Key::Down, "Down is kept by the game"},
        {Action::Reset, Key::R, ""}, // its own key again
        {Action::SteerLeft, Key::Left, ""}, // the arrows the free camera leaves
        {Action::Ghost, Key::None, ""}, // unbound
    };
    // Each row starts from fresh defaults. An accepted key must then map to its action, except
    // None, which maps to no action. A refused key must leave the whole key table unchanged.
    for (const auto& row : keys) {
        Bindings bindings;
        const Bindings before = bindings;
        const std::string refusal = rebindKey(bindings, row.action, row.key);
        EXPECT_EQ(refusal, row.refusal) << platform::keyName(row.key);
        if (refusal.empty()) {
            EXPECT_EQ(actionForKey(bindings, row.key), row.key == Key::None ? Action::Count : row.action);
        } else {
            EXPECT_EQ(bindings.keys, before.keys);
        }
    }

    Bindings bindings;
    // Y is Reset's default pad button, so Pause cannot take it, and the pad table must still equal
    // the defaults afterwards.
    EXPECT_EQ(rebindPad(bindings, Action::Pause, PadButton::Y), "Y is already bound to Back on the road");
    EXPECT_EQ(bindings.pad, Bindings{}.pad);
    EXPECT_EQ(rebindPad(bindings, Action::SteerLeft, PadButton::DPadLeft), "");
    // None can be given to more than one action without a clash.
    EXPECT_EQ(rebindPad(bindings, Action::SteerRight, PadButton::None), ""); // several may stay unbound
    EXPECT_EQ(rebindKey(bindings, Action::Accelerate, Key::Keypad8), "");
    // Reset must undo both the key change and the pad changes made above.
    resetBindings(bindings);
    EXPECT_EQ(bindings.keys, Bindings{}.keys);
    EXPECT_EQ(bindings.pad, Bindings{}.pad);
}

} // namespace
