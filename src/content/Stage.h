// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// The stages there are, and the fixed facts of each stage's world that the content tool
// (which makes the world) and the game (which drives and draws it) both rely on.
// Depends on: platform/places (where the files are read from).
struct Stage {
    const char* name;                  // --stage NAME, and the suffix of the stage's files
    const char* title;                 // as the menus show it
    int roadMesh;                      // the world mesh the car drives on
    int firstWallMesh, lastWallMesh;   // the course's wall meshes, cooked for collision
    float start[3];                    // where a new race puts the car
    bool lake;                         // whether the stage has the animated lake surface
    float lakePlace[3];                // the lake surface's corner, its level in y (when `lake`)
    float fogColour[3];                // the haze's colour
    float lightAmbient, lightDiffuse;  // light 0's grey levels
};

inline constexpr Stage stages[] = {
    {"alpine", "Alpine descent", 1707, 1623, 1642, {3960.0f, 34.5f, 0.0f}, true, {3220.0f, -875.0f, 820.0f},
     {0.5f, 0.5f, 0.5f}, 0.4f, 0.4f},
    {"forest", "Forest rush", 1707, 1623, 1642, {5460.0f, 61.35f, -1500.0f}, false, {0.0f, 0.0f, 0.0f},
     {0.55f, 0.62f, 0.55f}, 0.42f, 0.38f},
    {"pass", "High pass", 1707, 1623, 1642, {3960.0f, 421.35f, -1200.0f}, false, {0.0f, 0.0f, 0.0f},
     {0.74f, 0.79f, 0.88f}, 0.45f, 0.5f},
};

// The stage called `name`, or null when there is none.
const Stage* findStage(const std::string& name);

// Where a stage's files are. The first stage keeps the names it has always had, so the
// times and ghosts players already have stay theirs; every other stage's files carry its
// name ("highs_forest.rdx").
struct StagePaths {
    std::string checkpoints;  // the course: "../bin/checkpoints.rdx"
    std::string worldScene;   // the world model: "../bin/gfx/models/world.fbx"
    std::string worldCache;   // the world's load cache: "../bin/gfx/models/world.rdx"
    std::string skyFolder;    // the six sky faces: "../bin/gfx/skybox/"
    std::string highscores;   // the best times: "../bin/highs.rdx"
    std::string ghost;        // the best run: "../bin/ghost.rdx"
    std::string lastRun;      // the last finished run: "../bin/lastrun.rdx"
};

StagePaths stagePaths(const Stage& stage);

// What the stage is made of, as 16 hex digits: a hash (64-bit FNV-1a) of its course file and
// its world model, read where the game reads them. A time, a ghost or a run belongs to the
// stage with this hash; a new version of the stage has another. Empty, with a one-line
// `error` naming the file, when either file cannot be read.
std::string stageContentHash(const StagePaths& paths, std::string& error);
