// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "app/Options.h"

namespace {

Options parse(std::vector<const char*> arguments)
{
    arguments.insert(arguments.begin(), "rallodex");
    return parseOptions(static_cast<int>(arguments.size()), arguments.data());
}

TEST(Options, WindowAndHelpAreReadAndAnythingElseIsAnError)
{
    EXPECT_TRUE(parse({}).fullScreen);
    EXPECT_FALSE(parse({"--window"}).fullScreen);
    EXPECT_TRUE(parse({"--help"}).help);
    EXPECT_TRUE(parse({"-h"}).help);
    EXPECT_TRUE(parse({"--version"}).version);
    const Options both = parse({"--window", "--help"});
    EXPECT_TRUE(both.help && !both.fullScreen && both.error.empty());

    const Options wrong = parse({"--window", "--fullscreen=no"});
    EXPECT_EQ(wrong.error, "unknown option '--fullscreen=no' (rallodex --help lists the options)");
}

// --help fits in one screen and names every option the parser takes.
TEST(Options, HelpListsEveryOptionOnOneScreen)
{
    const std::string help = optionsHelp();
    for (const char* option : {"--window", "--help", "--version"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
    EXPECT_LE(std::count(help.begin(), help.end(), '\n'), 24);
}

} // namespace
