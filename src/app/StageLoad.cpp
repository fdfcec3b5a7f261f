// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StageLoad.h"
#include "app/App.h"
#include "content/SceneImport.h"
#include "physics/PhysicsSetup.h"

// The world and race are built in locals, and app is changed only after both load, so a failure
// partway leaves the running stage intact.
bool loadStage(App& app, const Stage& stage, std::string& error, std::vector<std::string>& notices)
{
    const StagePaths paths = stagePaths(stage);
    Model world;
    if (!loadWorldModel(world, app.resources.textures, paths.worldScene, paths.worldCache)) {
        error = paths.worldScene + ": the stage's world cannot be loaded";
        return false;
    }
    RaceSession race;
    if (!loadRaceSession(race, world, stage, error, notices)) return false;
    useStageWorld(app.resources, std::move(world), stage);
    app.race = std::move(race);
    // Built from the new race's course, so it must follow the move of race into app.
    app.resources.courseMap = makeCourseMap(app.race.sim->course());
    startEffects(app.effects, stage);
    app.views.carCamera.reset(startOf(stage));
    app.views.freeCamera.reset(startOf(stage));
    return true;
}

const Stage& rememberedStage(const std::string& name, std::string& notice)
{
    // An empty name means nothing was remembered, so the first stage is used without a notice.
    if (name.empty()) return stages[0];
    if (const Stage* stage = findStage(name)) return *stage;
    notice = "the settings name no stage called '" + name + "'; racing " + stages[0].name;
    return stages[0];
}
