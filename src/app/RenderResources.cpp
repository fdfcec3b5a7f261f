// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RenderResources.h"
#include <IL/il.h>
#include <IL/ilu.h>
#include <IL/ilut.h>
#include "content/DataPaths.h"
#include "content/SceneImport.h"
#include "platform/display.h"
#include "render/GlExtensions.h"
#include "render/OcclusionTest.h"
#include "render/WorldBuild.h"

namespace {

void startImageLibrary()
{
    // The image library is set up before any texture loads, with its utility layer producing
    // OpenGL textures.
    ilInit();
    iluInit();
    ilutInit();
    ilutRenderer(ILUT_OPENGL);
}

// The car is required; a missing flag only goes undrawn. Each loader names the file and
// the fault itself.
bool loadModels(RenderResources& r)
{
    // Every import gets the same destinations and table; only the path and `kind` differ between
    // calls.
    const auto import = [&r](const char* path, ModelKind kind) {
        return importScene(path, kind, r.car, r.world, r.startFlag, r.finishFlag, r.textures);
    };
    const bool carLoaded = import(dataPaths::carScene, ModelKind::Car);
    import(dataPaths::startFlagScene, ModelKind::StartFlag);
    import(dataPaths::finishFlagScene, ModelKind::FinishFlag);
    return carLoaded;
}

} // namespace

bool loadRenderResources(RenderResources& r)
{
    startImageLibrary();
    r.textures.clear();
    r.motionBlur.init();
    loadEffectTextures(r.effectTextures, r.textures);
    // A missing car returns here, before the buffer entries, the occlusion test and the fonts are
    // made, so the fonts stay null.
    if (!loadModels(r)) return false;
    r.vboSupported = platform::hasExtension("GL_ARB_vertex_buffer_object");
    // Buffer entry points are looked up only when the extension is present; the world buffers
    // below rely on the same flag.
    if (r.vboSupported) lookUpBufferEntries();
    r.occlusionTestReady = setUpOcclusionTest();
    r.smallFont = std::make_unique<Font>(-12, 400, 3);
    r.largeFont = std::make_unique<Font>(-24, 700, 4);
    r.messageFont = std::make_unique<Font>(-24, 400, 4);
    return true;
}

void useStageWorld(RenderResources& r, Model world, const Stage& stage)
{
    // The old world's buffers and lists are released while r.world still holds them, before the
    // move replaces it.
    if (r.vboSupported) releaseWorldBuffers(r.world);
    releaseWorldLists(r.lists);
    r.world = std::move(world);
    if (r.vboSupported) buildWorldBuffers(r.world);
    computeWorldBounds(r.world);
    buildWorldLists(r.world, r.lists);
    r.skybox.load(stagePaths(stage).skyFolder);
    // All four components, alpha included, take the stage's single value.
    for (int i = 0; i < 4; ++i) {
        r.light.ambient[i] = stage.lightAmbient;
        r.light.diffuse[i] = stage.lightDiffuse;
    }
}

void releaseFonts(RenderResources& r)
{
    for (auto* font : {&r.smallFont, &r.largeFont, &r.messageFont}) {
        // A font is null when loading stopped early, so it is released only when present.
        if (*font) (*font)->release();
        font->reset();
    }
}
