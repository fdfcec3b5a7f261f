#include "app/WindowProc.h"
#include <GL/gl.h>
#include "app/Game.h"
#include "platform/canvas.h"
#include "content/TextureTable.h"

namespace {

using platform::Key;

// Flips an option and confirms it with the text for its new state.
void toggle(bool& option, const char* onText, const char* offText)
{
    option = !option;
    game->statusMessage.show(option ? onText : offText);
}

void toggleWireframe()
{
    toggle(game->wireframe, "Wireframe on", "Wireframe off");
    if (game->wireframe) {
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    } else {
        glPolygonMode(GL_FRONT, GL_FILL); // back faces are culled, so their mode never shows
    }
}

void applyTextureFilters() { game->textureTable->applyFilter(game->textureQuality % 2, game->mipmapMode % 3); }

void cycleTextureQuality()
{
    static const char* const texts[] = {"Texture Quality: Nearest Neighbor", "Texture Quality: Linear"};
    ++game->textureQuality;
    applyTextureFilters();
    game->statusMessage.show(texts[game->textureQuality % 2]);
}

void cycleMipmapMode()
{
    static const char* const texts[] = {"MipMap off", "MipMap Quality: Nearest Neighbor", "MipMap Quality: Linear"};
    ++game->mipmapMode;
    applyTextureFilters();
    game->statusMessage.show(texts[game->mipmapMode % 3]);
}

void cycleRenderPath()
{
    static const char* const texts[] = {"Immediate Mode", "Vertex Arrays", "Vertex Buffer Objects"};
    ++game->renderPath;
    game->statusMessage.show(texts[game->renderPath % 3]);
}

// The free camera starts where the car camera is, looking the same way (its up stays its own).
void toggleFreeCamera()
{
    toggle(game->freeCameraOn, "Free Camera", "Camera on Car");
    game->freeCamera.eye = game->carCamera.eye;
    game->freeCamera.center = game->carCamera.center;
    game->freeCamera.yaw = game->carCamera.yaw;
    game->freeCamera.pitch = game->carCamera.pitch;
}

void toggleMusic()
{
    if (game->sound.playing) {
        game->sound.stop();
        game->statusMessage.show("Sound stopped");
    } else {
        game->sound.play();
        game->statusMessage.show("Play Sound");
    }
}

// Return: the car back on the start and the clock cleared; the highscores stay, and a best
// run set in the last race becomes the ghost.
void startNewRace()
{
    game->sim->newRace();
    game->carAudio.newRace();
    game->bestRun.startRace();
    game->stepInput.keys.reset = false;
    game->statusMessage.show("New race");
}

void keyCommand(Key key)
{
    Game& g = *game;
    switch (key) {
    case Key::P:
        toggle(g.paused, "Pause", "Play!");
        g.holdSimulation();
        break;
    case Key::M: toggleMusic(); break;
    case Key::Plus: g.sound.volumeUp(); break;
    case Key::Minus: g.sound.volumeDown(); break;
    case Key::B: g.sound.togglePause(); break;
    case Key::V:
        g.carAudio.setVoiceOn(!g.carAudio.voiceOn());
        g.statusMessage.show(g.carAudio.voiceOn() ? "Co-driver on" : "Co-driver off");
        break;
    case Key::Q: g.showBoxes = !g.showBoxes; break;
    case Key::F1: g.helpVisible = !g.helpVisible; break;
    case Key::F2: toggle(g.debugDisplay, "Debug Display on", "Debug Display off"); break;
    case Key::F3: toggleWireframe(); break;
    case Key::F4: cycleTextureQuality(); break;
    case Key::F5: cycleMipmapMode(); break;
    case Key::F6: cycleRenderPath(); break;
    case Key::F7: toggle(g.displayListsOn, "Display Lists ON", "Display Lists OFF"); break;
    case Key::F8: toggle(g.frustumCulling, "Frustum Culling on", "Frustum Culling off"); break;
    case Key::F9: toggle(g.transparency, "Transparency on", "Transparency off"); break;
    case Key::N: toggle(g.fogOn, "Fog on", "Fog off"); break;
    case Key::C: toggleFreeCamera(); break;
    case Key::X: toggle(g.egoCamera, "Camera on EGO", "Camera following!"); break;
    case Key::Return: startNewRace(); break;
    case Key::Y: toggle(g.particlesOn, "Particles On", "Particles Off"); break;
    case Key::G: toggle(g.ghostVisible, "Ghost on", "Ghost off"); break;
    case Key::Escape: platform::postQuit(0); break;
    default: break;
    }
}

} // namespace

int windowProc(const platform::WindowMessage& message)
{
    switch (message.type) {
    case platform::MessageType::Activate:
        game->active = !message.minimised;
        game->holdSimulation();
        break;
    case platform::MessageType::Close: platform::postQuit(0); break;
    case platform::MessageType::KeyDown: keyCommand(message.key); break;
    // The picture keeps its size and shape: the last one is shown again to fit the new window.
    case platform::MessageType::Size: platform::presentCanvas(); break;
    case platform::MessageType::KeyUp:
    case platform::MessageType::Quit: break;
    }
    return 0;
}
