// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "app/Options.h"
#include "content/Stage.h"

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

// Every stage of the table is started by its name and listed once; other names are refused
// with the names there are.
TEST(Options, StagesAreChosenByTheirNamesAndListed)
{
    std::string listed;
    for (const Stage& stage : stages) {
        const Options chosen = parse({"--stage", stage.name});
        EXPECT_EQ(chosen.stage, stage.name);
        EXPECT_TRUE(chosen.error.empty()) << chosen.error;
        listed += std::string(stage.name) + "\n";
    }
    EXPECT_EQ(stageList(), listed);
    EXPECT_TRUE(parse({"--list-stages"}).listStages);
    EXPECT_EQ(parse({"--stage", "moon"}).error.rfind("no stage is called 'moon' (the stages: alpine", 0), 0u);
    EXPECT_EQ(parse({"--stage"}).error.rfind("--stage needs a stage's name (alpine", 0), 0u);
}

// --help fits in one screen and names every option the parser takes.
TEST(Options, HelpListsEveryOptionOnOneScreen)
{
    const std::string help = optionsHelp();
    for (const char* option : {"--window", "--stage", "--list-stages", "--help", "--version"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
    EXPECT_LE(std::count(help.begin(), help.end(), '\n'), 24);
}

} // namespace
