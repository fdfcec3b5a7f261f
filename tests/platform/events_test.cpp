// SPDX-License-Identifier: GPL-3.0-or-later
#include <SDL.h>
#include <gtest/gtest.h>
#include <vector>
#include "platform/events.h"
#include "harness/VirtualPad.h"
#include "platform/pad.h"

namespace {

using platform::Key;
using platform::MessageType;
using platform::PadButton;

// The event queue and the controller interface without a window.
class Events : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        platform::clearKeyStates();
    }

    void TearDown() override { SDL_Quit(); }

    // Every message waiting now.
    static std::vector<platform::WindowMessage> messages()
    {
        std::vector<platform::WindowMessage> taken;
        platform::WindowMessage message;
        while (platform::takeMessage(message)) taken.push_back(message);
        return taken;
    }

    // The pad buttons pressed among the waiting messages.
    static std::vector<PadButton> presses()
    {
        std::vector<PadButton> pressed;
        for (const auto& message : messages()) {
            EXPECT_EQ(message.type, MessageType::PadButtonDown);
            pressed.push_back(message.padButton);
        }
        return pressed;
    }
};

// Every key comes through the window system and back as itself, and its state follows.
TEST_F(Events, EveryKeyArrivesAsItself)
{
    for (int i = 1; i < static_cast<int>(Key::Count); ++i) {
        const Key key = static_cast<Key>(i);
        SCOPED_TRACE(platform::keyName(key));
        platform::injectKey(key, true);
        platform::injectKey(key, false);
        const auto taken = messages();
        ASSERT_EQ(taken.size(), 2u);
        EXPECT_EQ(taken[0].type, MessageType::KeyDown);
        EXPECT_EQ(taken[0].key, key);
        EXPECT_EQ(taken[1].type, MessageType::KeyUp);
        EXPECT_TRUE(platform::keyState(key));  // tapped since the last query
        EXPECT_FALSE(platform::keyState(key));
    }
}

// Each button press, and a trigger pushed in, arrives once as its button; releases say nothing.
TEST_F(Events, EveryPadButtonArrivesAsItsPressOnly)
{
    for (int i = 1; i < static_cast<int>(PadButton::Count); ++i) {
        const PadButton button = static_cast<PadButton>(i);
        SCOPED_TRACE(platform::padButtonName(button));
        platform::injectPadButton(button, true);
        platform::injectPadButton(button, false);
        EXPECT_EQ(presses(), std::vector<PadButton>{button});
    }
}

// A real controller (SDL's virtual one): stick noise, a trigger resting or barely touched and
// a trigger held on make no message; only crossing into held, or a button, does. A rebinding
// wait on these messages is never ended by axis noise.
TEST_F(Events, AxisNoiseMakesNoMessageAndATriggerPressesOncePerPush)
{
    platform::startPads();
    VirtualPad pad;
    ASSERT_TRUE(pad.attach()) << SDL_GetError();
    messages();
    ASSERT_EQ(platform::openPadCount(), 1);

    pad.setAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);
    pad.setAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
    messages();
    for (int wobble = 0; wobble < 20; ++wobble) {
        pad.setAxis(SDL_CONTROLLER_AXIS_LEFTX, wobble * 1500 - 15000);
        pad.setAxis(SDL_CONTROLLER_AXIS_RIGHTY, 3000 - wobble * 300);
        pad.setAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, wobble * 300); // up to 5700: under a quarter
        EXPECT_EQ(presses(), std::vector<PadButton>{});
    }
    EXPECT_FALSE(platform::padButtonHeld(PadButton::LeftTrigger));

    pad.setAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 20000);
    EXPECT_EQ(presses(), std::vector<PadButton>{PadButton::RightTrigger});
    EXPECT_TRUE(platform::padButtonHeld(PadButton::RightTrigger));
    pad.setAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767); // further in: still the same press
    pad.setAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
    EXPECT_EQ(presses(), std::vector<PadButton>{});
    EXPECT_FALSE(platform::padButtonHeld(PadButton::RightTrigger));
    pad.setAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    EXPECT_EQ(presses(), std::vector<PadButton>{PadButton::RightTrigger});

    pad.setButton(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
    EXPECT_EQ(presses(), std::vector<PadButton>{PadButton::LeftShoulder});
    EXPECT_TRUE(platform::padButtonHeld(PadButton::LeftShoulder));
    EXPECT_FALSE(platform::padButtonHeld(PadButton::None));

    pad.detach();
    messages();
    EXPECT_EQ(platform::openPadCount(), 0);
    EXPECT_FALSE(platform::padButtonHeld(PadButton::RightTrigger)); // nothing stays held
}

} // namespace
