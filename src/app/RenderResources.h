// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "app/MotionBlur.h"
#include "content/CarModel.h"
#include "content/EffectTextures.h"
#include "content/Model.h"
#include "content/Stage.h"
#include "content/TextureTable.h"
#include "render/CourseMap.h"
#include "render/DisplayLists.h"
#include "render/Font.h"
#include "render/Light.h"
#include "render/Skybox.h"

// What the renderer draws with, made in the GL context: textures, models, display lists,
// fonts, the sky, the light, the course map and the blur's kept frame; the stage's world,
// lists, sky and light are made anew for each stage.
// Depends on content (the records), render (the GL resources); read, never changed, by drawing.
struct RenderResources {
    TextureTable textures;             // every texture by name
    EffectTextures effectTextures;     // help page, flare, bubble, water, speedometer
    CarModel car;                      // the car's meshes
    Model world;                       // the stage's meshes
    Model startFlag;                   // the arch at checkpoint 1
    Model finishFlag;                  // the arch at the last checkpoint
    DisplayLists lists;                // each world mesh as lists
    std::unique_ptr<Font> smallFont;   // debug lines, help page, menus' small print
    std::unique_ptr<Font> largeFont;   // clock, counts, signs, menus
    std::unique_ptr<Font> messageFont; // command confirmations
    Skybox skybox;                     // the six faces
    Light light;                       // light 0
    CourseMap courseMap;               // the course from above
    MotionBlur motionBlur;             // the kept frame
    int filterInForce[2] = {0, 2};     // texture filter and mipmap mode as applied (as loaded at start)
    bool vboSupported = false;         // buffer objects can be used
    bool occlusionTestReady = false;   // occlusion queries were looked up
};

// Loads every picture and model but the stage's and makes the GL resources. False, with the
// fault already printed, when the car cannot be loaded.
bool loadRenderResources(RenderResources& resources);

// Draws `world` (loaded into `resources.textures`) from now on, with the sky and light of
// `stage`: the last stage's world buffers, lists and sky are released.
void useStageWorld(RenderResources& resources, Model world, const Stage& stage);

// Releases the fonts' lists (the window's context goes next).
void releaseFonts(RenderResources& resources);
