// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <set>
#include <string>
#include "platform/keys.h"
#include "platform/pad.h"

namespace {

using platform::Key;
using platform::PadButton;

// Every key and button has a name of its own that reads back as it; other text is no key.
TEST(Names, EveryKeyAndButtonRoundTrips)
{
    // Collecting the names in a set shows any shared name, because the set would then be smaller
    // than the member count.
    std::set<std::string> names;
    // The loop starts at 0, so the first member must also round-trip and have a name of its own.
    for (int i = 0; i < static_cast<int>(Key::Count); ++i) {
        const Key key = static_cast<Key>(i);
        EXPECT_EQ(platform::keyFromName(platform::keyName(key)), key) << platform::keyName(key);
        names.insert(platform::keyName(key));
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(Key::Count));
    names.clear();
    for (int i = 0; i < static_cast<int>(PadButton::Count); ++i) {
        const PadButton button = static_cast<PadButton>(i);
        EXPECT_EQ(platform::padButtonFromName(platform::padButtonName(button)), button) << platform::padButtonName(button);
        names.insert(platform::padButtonName(button));
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(PadButton::Count));

    EXPECT_STREQ(platform::keyName(Key::LeftShift), "Left Shift");
    EXPECT_STREQ(platform::keyName(Key::Digit7), "7");
    EXPECT_STREQ(platform::padButtonName(PadButton::RightTrigger), "Right Trigger");
    // Names match exactly and only for members below Count. Lowercase, a leading space, other
    // spellings, a key outside the set, the empty string and the word Count all give None in both
    // lookups.
    for (const char* text : {"", "w", "space", "Spacebar", "F13", " W", "Count"}) {
        EXPECT_EQ(platform::keyFromName(text), Key::None) << text;
        EXPECT_EQ(platform::padButtonFromName(text), PadButton::None) << text;
    }
}

} // namespace
