#include "app/StartUp.h"
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include "app/Game.h"
#include "app/Timer.h"
#include "content/CarModel.h"
#include "content/EffectTextures.h"
#include "content/Model.h"
#include "content/SceneImport.h"
#include "content/TextureTable.h"
#include "physics/PhysicsSetup.h"
#include "render/Font.h"
#include "render/GlExtensions.h"
#include "render/OcclusionTest.h"
#include "render/Particles.h"
#include "platform/display.h"
#include <IL/il.h>
#include <IL/ilu.h>
#include <IL/ilut.h>

namespace {

void startImageLibrary()
{
    ilInit();
    iluInit();
    ilutInit();
    ilutRenderer(ILUT_OPENGL);
}

void createEmptyRecords(Game& g)
{
    g.textureTable = new TextureTable;
    g.textureTable->clear();
    g.carModel = new CarModel;
    g.worldModel = new Model;
    g.startFlagModel = new Model;
    g.finishFlagModel = new Model;
}

// The world and the car are required; a missing flag only goes undrawn. Each loader
// names the file and the fault itself.
bool loadModels(Game& g)
{
    if (!loadWorldModel(*g.worldModel, *g.textureTable)) {
        return false;
    }
    const auto import = [&g](const char* path, ModelKind kind) {
        return importScene(path, kind, *g.carModel, *g.worldModel, *g.startFlagModel, *g.finishFlagModel,
                           *g.textureTable);
    };
    const bool carLoaded = import(dataPaths::carScene, ModelKind::Car);
    import(dataPaths::startFlagScene, ModelKind::StartFlag);
    import(dataPaths::finishFlagScene, ModelKind::FinishFlag);
    return carLoaded;
}

// A start-up fault the game cannot run without: one line naming the file and the fault.
bool fail(const std::string& error)
{
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
}

// A fault the game recovers from: one line on the terminal, and the same on screen.
void tellPlayer(const std::string& notice)
{
    if (!notice.empty()) {
        std::fprintf(stderr, "%s\n", notice.c_str());
        game->statusMessage.show(notice.c_str());
    }
}

void setFixedState()
{
    glShadeModel(GL_SMOOTH);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glHint(GL_POINT_SMOOTH_HINT, GL_NICEST);
    glEnable(GL_TEXTURE_2D);
    glPolygonOffset(-0.01f, 2.0f);
    glEnable(GL_COLOR_MATERIAL);
    const GLfloat ambient[] = {0.7f, 0.7f, 0.4f, 0.5f};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHT1);
    glEnable(GL_LIGHTING);
}

void setOptionStartValues(Game& g)
{
    g.glErrorText = nullptr;
    g.wireframe = false;
    g.showBoxes = false;
    g.debugDisplay = false;
    g.freeCameraOn = false;
    g.helpVisible = false;
    g.transparency = true;
    g.egoCamera = false;
    g.fogOn = false;
    g.particlesOn = false;
    g.ghostVisible = true;
    g.renderPath = 2;
    g.textureQuality = 0;
    g.mipmapMode = 2;
}

// Image library, texture table, records, effect textures, the models, buffers and bounds.
bool loadContent(Game& g)
{
    startImageLibrary();
    createEmptyRecords(g);
    g.motionBlur.init();
    loadEffectTextures(g.effects, *g.textureTable);
    if (!loadModels(g)) {
        return false;
    }
    g.vboSupported = platform::hasExtension("GL_ARB_vertex_buffer_object");
    if (g.vboSupported) {
        lookUpBufferEntries();
        g.buildWorldBuffers();
    }
    g.occlusionTestReady = setUpOcclusionTest();
    g.computeWorldBounds();
    return true;
}

// The physics world with the car on the track, the course, the times and the best run's ghost;
// false with one line when the course cannot be raced.
bool loadRace(Game& g, std::string& highscoreNotice, std::string& ghostNotice)
{
    std::string error;
    std::unique_ptr<PhysicsWorld> physics = createPhysicsWorld(*g.worldModel, dataPaths::worldScene, error);
    if (!physics) {
        return fail(error);
    }
    CheckpointList course;
    if (!course.load(error)) {
        return fail(error);
    }
    highscoreNotice = g.highscores.load();
    ghostNotice = g.bestRun.load(g.highscores, static_cast<std::size_t>(std::max(course.count - 2, 0)));
    cookCourseMeshes(*physics, *g.worldModel);
    g.paceNotes = PaceNotes(course);
    g.courseMap = makeCourseMap(course);
    g.sim = new Simulation(std::move(physics), std::move(course));
    return true;
}

} // namespace

bool initScene()
{
    Game& g = *game;
    if (!loadContent(g)) {
        return false;
    }
    setFixedState();
    g.smallFont = new Font(-12, 400, 3);
    g.largeFont = new Font(-24, 700, 4);
    g.frameTimer = new Timer(10, true);
    std::string highscoreNotice, ghostNotice;
    if (!loadRace(g, highscoreNotice, ghostNotice)) {
        return false;
    }
    g.lensFlare.setTextures(g.effects.bigGlow, g.effects.halo, g.effects.hardGlow, g.effects.streaks);
    g.buildWorldLists();
    g.carCamera.reset();
    g.freeCamera.reset();
    g.fog.init();
    g.statusMessage.init(3000.0);
    tellPlayer(highscoreNotice);
    tellPlayer(ghostNotice);
    for (const std::string& notice : g.carAudio.init()) std::fprintf(stderr, "%s\n", notice.c_str());
    const std::string soundNotice = g.sound.init();
    if (!soundNotice.empty()) {
        std::fprintf(stderr, "%s\n", soundNotice.c_str());
    }
    g.skybox.load();
    g.fps = 1000.0f / g.frameTimer->readMs();
    setOptionStartValues(g);
    g.helpScreen.init(g.effects.menu);
    setUpParticles(g.bubbles);
    placeCarCamera(g.carCamera, g.sim->physics().chassis->pose(), g.egoCamera);
    return true;
}
