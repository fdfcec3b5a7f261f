// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RenderResources.h"
#include <IL/il.h>
#include <IL/ilu.h>
#include <IL/ilut.h>
#include "content/SceneImport.h"
#include "platform/display.h"
#include "render/GlExtensions.h"
#include "render/OcclusionTest.h"
#include "render/WorldBuild.h"

namespace {

void startImageLibrary()
{
    ilInit();
    iluInit();
    ilutInit();
    ilutRenderer(ILUT_OPENGL);
}

// The world and the car are required; a missing flag only goes undrawn. Each loader
// names the file and the fault itself.
bool loadModels(RenderResources& r)
{
    if (!loadWorldModel(r.world, r.textures)) return false;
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
    if (!loadModels(r)) return false;
    r.vboSupported = platform::hasExtension("GL_ARB_vertex_buffer_object");
    if (r.vboSupported) {
        lookUpBufferEntries();
        buildWorldBuffers(r.world);
    }
    r.occlusionTestReady = setUpOcclusionTest();
    computeWorldBounds(r.world);
    buildWorldLists(r.world, r.lists);
    r.smallFont = std::make_unique<Font>(-12, 400, 3);
    r.largeFont = std::make_unique<Font>(-24, 700, 4);
    r.messageFont = std::make_unique<Font>(-24, 400, 4);
    r.skybox.load();
    return true;
}

void releaseFonts(RenderResources& r)
{
    for (auto* font : {&r.smallFont, &r.largeFont, &r.messageFont}) {
        if (*font) (*font)->release();
        font->reset();
    }
}
