// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartUp.h"
#include <GL/gl.h>
#include <cstdio>
#include <string>
#include <vector>
#include "app/App.h"
#include "app/Screens.h"
#include "app/StageLoad.h"

namespace {

// A fault the game recovers from: one line on the terminal.
void printNotice(const std::string& notice)
{
    if (!notice.empty()) std::fprintf(stderr, "%s\n", notice.c_str());
}

// Sets the GL state that nothing changes per stage: depth test with LEQUAL, back-face culling, 2D
// texturing, color-driven materials, a global ambient term and lights 0 and 1.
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

} // namespace

void tellPlayer(App& app, const std::string& notice)
{
    // Empty notices are dropped, so callers can pass a result without testing it.
    if (notice.empty()) return;
    printNotice(notice);
    app.ui.status.show(notice);
}

// Order matters: render resources come before GL state and the stage, and the stage must load
// before its notices, the effects textures and the car camera, which reads the race's chassis.
bool initScene(App& app)
{
    if (!loadRenderResources(app.resources)) return false;
    setFixedState();
    std::string stageNotice;
    const Stage& stage = rememberedStage(app.settings.stage, stageNotice);
    std::string error;
    std::vector<std::string> notices;
    if (!loadStage(app, stage, error, notices)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    const EffectTextures& t = app.resources.effectTextures;
    app.effects.flare.setTextures(t.bigGlow, t.halo, t.hardGlow, t.streaks);
    // Every notice is printed, but each show replaces the status text, so only the last nonempty
    // one stays on screen.
    tellPlayer(app, app.settingsNotice);
    tellPlayer(app, stageNotice);
    for (const std::string& notice : notices) tellPlayer(app, notice);
    // Audio faults go only to the terminal, not the status line.
    printNotice(app.audio.open());
    for (const std::string& notice : app.carAudio.init(app.audio.output())) printNotice(notice);
    printNotice(app.sound.init(app.audio.output()));
    // Music started by init is stopped when the settings keep it off.
    if (!app.settings.sound.musicOn) app.sound.stop();
    applySettings(app);
    placeCarCamera(app.views.carCamera, app.race.sim->physics().chassis->pose(),
                   carCameraView(app.views, app.settings.camera));
    return true;
}
