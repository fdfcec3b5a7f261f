#pragma once
#include <GL/gl.h>
#include "app/Camera.h"
#include "app/HelpScreen.h"
#include "app/MotionBlur.h"
#include "app/StatusMessage.h"
#include "race/CheckpointList.h"
#include "race/HighscoreTable.h"
#include "sound/Sound.h"
#include "render/DisplayLists.h"
#include "render/Fog.h"
#include "render/LensFlare.h"
#include "render/Light.h"
#include "render/Particles.h"
#include "render/Skybox.h"

class Font;
class Timer;
struct Model;
struct CarModel;
struct TextureTable;
class PhysicsWorld;

// The one application object: window, options, content, cameras, race and effect state.
// It is created before the game starts and lives until the process ends.
class Game {
public:
    Game();

    // Per-frame input, polled before each drawn frame.
    void handleKeys();
    void handleMouse();
    // Refreshes fps from the frame timer and prints the debug lines when they are on.
    void drawHud();
    // Measures the speed value from the car camera's motion and draws the speedometer.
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

    // The window and its rendering context (opaque handles of the display layer).
    void* glContext = nullptr;
    void* window = nullptr;

    GLuint menuTexture = 0;
    int tachoTexture = 0;
    int needleTexture = 0;
    GLuint bigGlowTexture = 0;
    GLuint haloTexture = 0;
    GLuint hardGlowTexture = 0;
    GLuint streaksTexture = 0;
    GLuint bubbleTexture = 0;
    GLuint waterTexture = 0;

    DisplayLists displayLists;
    const char* glErrorText = nullptr;
    Font* smallFont = nullptr;
    Font* largeFont = nullptr;
    Timer* frameTimer = nullptr;
    Timer* raceTimer = nullptr;
    LensFlare lensFlare;
    Camera carCamera;
    Camera freeCamera;
    CarModel* carModel = nullptr;
    Model* worldModel = nullptr;
    Sound sound;
    Skybox skybox;
    HelpScreen helpScreen;
    TextureTable* textureTable = nullptr;
    MotionBlur motionBlur;
    Light light;
    StatusMessage statusMessage;
    PhysicsWorld* physics = nullptr;
    CheckpointList checkpoints;
    HighscoreTable highscores;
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
    bool displayListsOn = false;
    bool transparency = false;
    bool egoCamera = false;
    bool fogOn = false;
    bool particlesOn = false;
    float fps = 0.0f;
    int renderPath = 0;
    int textureQuality = 0;
    int mipmapMode = 0;
    Particle particles[particleCount];
    float particleColors[particleColorCount][3] = {};
    // The car camera's eye at the last speedometer frame.
    float previousEye[3] = {};
    // The eye moved without the car driving it there (the first frame, a reset, a view switch):
    // the next speedometer frame measures from the new place instead of reading the jump as speed.
    bool eyeJumped = true;
    // World meshes the last world draw sent to OpenGL.
    int worldMeshesDrawn = 0;

    // Frames are paced to at most 60 a second; benchmark tools turn this off.
    bool paced = true;
};

// The one Game, reached from everywhere (the window procedure and the scene render are plain functions).
extern Game* game;
