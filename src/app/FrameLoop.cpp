#include "app/FrameLoop.h"
#include <cstdio>
#include "app/FramePacer.h"
#include "app/Game.h"
#include "app/RenderScene.h"
#include "app/Window.h"
#include "app/WindowProc.h"
#include "platform/display.h"
#include "platform/events.h"

namespace {
int exitCode = 0;
FramePacer pacer(60.0);

void presentFrame()
{
    platform::swapBuffers();
    if (game->paced && !platform::swapIsPaced()) {
        pacer.wait();
    }
}

void drawFrame()
{
    game->handleKeys();
    game->handleMouse();
    renderScene();
    presentFrame();
}
} // namespace

PassResult dispatchNextMessage()
{
    platform::WindowMessage message;
    if (!platform::takeMessage(message)) {
        return PassResult::Idle;
    }
    if (message.type == platform::MessageType::Quit) {
        exitCode = message.exitCode;
        return PassResult::Quit;
    }
    windowProc(message);
    return PassResult::Message;
}

PassResult framePass()
{
    const PassResult handled = dispatchNextMessage();
    if (handled != PassResult::Idle) {
        return handled;
    }
    if (!game->active || game->paused) {
        platform::waitForEvent();
        return PassResult::Idle;
    }
    drawFrame();
    return PassResult::Frame;
}

int quitExitCode() { return exitCode; }

int runGame()
{
    const int created = createWindow("Rallodex", 1024, 768, 32);
    if (created != windowOk) {
        std::fprintf(stderr, "Rallodex: %s (code %d)\n", windowResultText(created), created);
        return created;
    }
    while (framePass() != PassResult::Quit) {
    }
    destroyWindow();
    return quitExitCode();
}
