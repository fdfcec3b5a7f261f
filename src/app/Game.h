#pragma once
#include <GL/gl.h>
#include "app/Camera.h"
#include "app/HelpScreen.h"
#include "app/MotionBlur.h"
#include "app/StatusMessage.h"
#include "content/EffectTextures.h"
#include "content/DataPaths.h"
#include "race/BestRun.h"
#include "race/HighscoreTable.h"
#include "race/PaceNotes.h"
#include "sim/Simulation.h"
#include "sim/StepClock.h"
#include "sound/CarAudio.h"
#include "sound/Sound.h"
#include "render/CourseMap.h"
#include "render/DisplayLists.h"
#include "render/Fog.h"
#include "render/LensFlare.h"
#include "render/Light.h"
#include "render/Particles.h"
#include "render/Skybox.h"
#include "render/Water.h"

class Font;
class Timer;
struct Model;
struct CarModel;
struct TextureTable;

// The one application object: window, options, content, cameras, race and effect state.
// It is created before the game starts and lives until the process ends.
class Game {
public:
    Game();

    // Per-frame input, polled before each drawn frame: the driving keys go to `stepInput`,
    // the free camera moves.
    void handleKeys();
    void handleMouse();
    // Refreshes fps from the frame timer and prints the debug lines when they are on.
    void drawHud();
    // The speedometer for the simulation's speed value.
    void drawSpeedometer();

    // Per-mesh world resources, made once at start-up.
    void buildWorldBuffers();
    void computeWorldBounds();
    void buildWorldLists();
    // The three world draw paths: immediate mode, vertex arrays, buffer objects.
    void drawWorldImmediate();
    void drawWorldVertexArrays();
    void drawWorldBufferObjects();
    // The start and finish flags at their checkpoints.
    void drawFlags();
    void drawWater();
    void drawParticles();
    // Draws the lens flare, then refreshes the view-frustum planes.
    void updateEffects();
    // Stops the race until the next stepped frame (pause, help page, minimised window): the
    // wall time meanwhile never becomes steps, and a tap of R made meanwhile does not act later.
    void holdSimulation();

    // The window and its rendering context (opaque handles of the display layer).
    void* glContext = nullptr;
    void* window = nullptr;

    EffectTextures effects;

    DisplayLists displayLists;
    const char* glErrorText = nullptr;
    Font* smallFont = nullptr;
    Font* largeFont = nullptr;
    Timer* frameTimer = nullptr;
    LensFlare lensFlare;
    Camera carCamera;
    Camera freeCamera;
    CarModel* carModel = nullptr;
    Model* worldModel = nullptr;
    Sound sound;
    // The car heard: engine, tyres, impacts, wind and the co-driver.
    CarAudio carAudio;
    Skybox skybox;
    HelpScreen helpScreen;
    TextureTable* textureTable = nullptr;
    MotionBlur motionBlur;
    Light light;
    StatusMessage statusMessage;
    // The race's moving state, advanced only by its fixed steps.
    Simulation* sim = nullptr;
    // The driving keys sampled for this frame's steps; a tapped R stays until a step takes it.
    StepInput stepInput;
    // How many steps this frame runs.
    StepClock stepClock;
    HighscoreTable highscores;
    // The ghost raced against and a new best run set in this race.
    BestRun bestRun{dataPaths::ghost};
    // The course's bends and its map, made once from the checkpoints.
    PaceNotes paceNotes;
    CourseMap courseMap;
    Fog fog;
    Model* startFlagModel = nullptr;
    Model* finishFlagModel = nullptr;

    bool active = true;
    bool paused = false;
    bool frustumCulling = true;
    bool wireframe = false;
    bool showBoxes = false;
    bool debugDisplay = false;
    bool freeCameraOn = false;
    bool helpVisible = false;
    bool vboSupported = false;
    bool occlusionTestReady = false;  // the context has occlusion queries, looked up
    bool displayListsOn = false;
    bool transparency = false;
    bool egoCamera = false;
    bool fogOn = false;
    bool particlesOn = false;
    bool ghostVisible = true;
    float fps = 0.0f;
    int renderPath = 0;
    int textureQuality = 0;
    int mipmapMode = 0;
    // The bubbles over the screen when particles are on, and the lake's wave.
    ParticleSystem bubbles;
    WaterSurface water;
    // World meshes the last world draw sent to OpenGL.
    int worldMeshesDrawn = 0;

    // Frames are paced to at most 60 a second; benchmark tools turn this off.
    bool paced = true;
};

// The one Game, reached from everywhere (the window procedure and the scene render are plain functions).
extern Game* game;
