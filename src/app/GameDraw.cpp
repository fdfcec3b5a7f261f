// The game's draw calls: each hands the render functions what they draw from.
#include "app/Game.h"
#include "app/Timer.h"
#include "content/CarModel.h"
#include "content/Model.h"
#include "content/TextureTable.h"
#include "render/GearDraw.h"
#include "render/Hud.h"
#include "render/Water.h"
#include "render/WorldBuild.h"
#include "render/WorldPaths.h"

namespace {

// Forwards the Game's draw calls to the render functions, handing each the Game's own state. The
// world draws take a WorldView built per call, and each records how many meshes it sent. The
// camera in use, free or car, gives the eye for the world draw and for the lens flare.
constexpr float degreesPerRadian = 57.29577951308232f;

WorldView worldView(const Game& g)
{
    // The lens flare, which holds the frustum planes, is passed only when culling is on, and the
    // display lists only when they are turned on.
    return {*g.worldModel, *g.textureTable, g.frustumCulling ? &g.lensFlare : nullptr,
            g.displayListsOn ? &g.displayLists : nullptr, (g.freeCameraOn ? g.freeCamera : g.carCamera).eye, g.occlusionTestReady};
}

}  // namespace

void Game::drawSpeedometer()
{
    ::drawSpeedometer(textureTable->glNames[effects.tacho], textureTable->glNames[effects.needle], sim->speed(),
                      transparency);
    drawGear(*largeFont, carAudio.engine().gear);
}

void Game::drawHud()
{
    const float frameMs = frameTimer->readMs();
    // Frames a second are the reciprocal of the frame's milliseconds: a 20 ms frame gives 50.
    fps = 1000.0f / frameMs;
    const DebugReadout readout{fps, frameMs, sim->drive().steerAngle, glErrorText};
    ::drawHud(*smallFont, debugDisplay ? &readout : nullptr);
}

void Game::buildWorldBuffers() { ::buildWorldBuffers(*worldModel); }

void Game::computeWorldBounds() { ::computeWorldBounds(*worldModel); }

void Game::buildWorldLists() { ::buildWorldLists(*worldModel, displayLists); }

void Game::drawWorldImmediate() { worldMeshesDrawn = ::drawWorldImmediate(worldView(*this)); }

void Game::drawWorldVertexArrays() { worldMeshesDrawn = ::drawWorldVertexArrays(worldView(*this)); }

void Game::drawWorldBufferObjects()
{
    // Without buffer object support nothing is drawn, and the count reads zero.
    worldMeshesDrawn = vboSupported ? ::drawWorldBufferObjects(worldView(*this)) : 0;
}

void Game::drawFlags() { ::drawFlags(sim->course(), *startFlagModel, *finishFlagModel, *textureTable); }

void Game::drawWater() { water.draw(effects.water, transparency, fps); }

void Game::drawParticles() { ::drawParticles(bubbles, effects.bubble, transparency); }

void Game::updateEffects()
{
    const Camera& camera = freeCameraOn ? freeCamera : carCamera;
    // The light source stays 50 units along -z from the eye, so it follows the camera in depth.
    lensFlare.lightSource.z = camera.eye.z - 50.0f;
    // The flare takes degrees, with its heading a quarter turn from the camera's yaw.
    lensFlare.renderLensFlare(camera.eye, camera.yaw * degreesPerRadian - 90.0f, camera.pitch * degreesPerRadian);
    lensFlare.updateFrustum();
}
