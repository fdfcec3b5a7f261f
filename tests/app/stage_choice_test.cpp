// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <set>
#include <string>
#include "app/StageLoad.h"
#include "content/Stage.h"

namespace {

// The settings remember a stage by its name: a name there is gives that stage, none gives the
// first, and one there is not gives the first with a line saying so.
TEST(Stages, TheRememberedStageIsTheOneNamedElseTheFirst)
{
    for (const Stage& stage : stages) {
        std::string notice;
        EXPECT_EQ(&rememberedStage(stage.name, notice), &stage);
        EXPECT_EQ(notice, "");
    }
    std::string notice;
    EXPECT_EQ(&rememberedStage("", notice), &stages[0]);
    EXPECT_EQ(notice, "");
    EXPECT_EQ(&rememberedStage("moon", notice), &stages[0]);
    EXPECT_EQ(notice, "the settings name no stage called 'moon'; racing alpine");
}

// The first stage keeps today's file names, so no player's times are lost; every other
// stage's files carry its name, and no two stages share a file.
TEST(Stages, EachStageHasFilesOfItsOwnAndTheFirstKeepsTodaysNames)
{
    const StagePaths first = stagePaths(stages[0]);
    EXPECT_EQ(first.highscores, "../bin/highs.rdx");
    EXPECT_EQ(first.ghost, "../bin/ghost.rdx");
    EXPECT_EQ(first.checkpoints, "../bin/checkpoints.rdx");
    EXPECT_EQ(first.worldScene, "../bin/gfx/models/world.fbx");
    EXPECT_EQ(first.skyFolder, "../bin/gfx/skybox/");
    const StagePaths forest = stagePaths(*findStage("forest"));
    EXPECT_EQ(forest.highscores, "../bin/highs_forest.rdx");
    EXPECT_EQ(forest.worldCache, "../bin/gfx/models/world_forest.rdx");
    EXPECT_EQ(forest.skyFolder, "../bin/gfx/skybox_forest/");
    std::set<std::string> files;
    for (const Stage& stage : stages) {
        const StagePaths p = stagePaths(stage);
        for (const std::string& file : {p.checkpoints, p.worldScene, p.worldCache, p.skyFolder, p.highscores, p.ghost,
                                        p.lastRun}) {
            EXPECT_TRUE(files.insert(file).second) << file;
        }
    }
}

} // namespace
