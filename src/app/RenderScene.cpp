// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RenderScene.h"
#include "physics/PoseVectors.h"
#include <GL/gl.h>
#include <GL/glu.h>
#include <optional>
#include "app/App.h"
#include "race/SplitGap.h"
#include "render/BoxOutline.h"
#include "render/CarDrawing.h"
#include "render/CheckpointBoxes.h"
#include "render/ClockDraw.h"
#include "render/CourseMap.h"
#include "render/GhostCar.h"
#include "render/GearDraw.h"
#include "render/Hud.h"
#include "render/PaceSign.h"
#include "render/WorldPaths.h"

namespace {

// 180 / π, for the camera's radian angles.
constexpr float degreesPerRadian = 57.29577951308232f;

void setView(const Camera& camera)
{
    gluLookAt(camera.eye.x, camera.eye.y, camera.eye.z, camera.center.x, camera.center.y, camera.center.z,
              camera.up.x, camera.up.y, camera.up.z);
}


// The best run's car at this race time, once the clock runs and while it is shown.
std::optional<GhostSample> shownGhost(const RaceSession& race, bool ghostVisible)
{
    const GhostRun& ghost = race.bestRun.ghost();
    // An empty sample list means there is no best run yet.
    if (!ghostVisible || ghost.samples.empty() || !race.sim->race().started) return std::nullopt;
    return ghostSampleAt(ghost, race.sim->raceSeconds());
}

} // namespace

int drawWorld(const App& app, const Camera& camera)
{
    const RenderResources& r = app.resources;
    const DisplaySettings& display = app.settings.display;
    // Culling gets the flare's frustum and display lists are passed only when their settings are
    // on; a null turns each off.
    const WorldView view{r.world, r.textures, display.culling ? &app.effects.flare : nullptr,
                         display.displayLists ? &r.lists : nullptr, camera.eye, r.occlusionTestReady,
                         !app.debug.fullDetail};
    // Only the remainder by 3 counts: 3 draws as 0 and 4 as 1. Without buffer objects the third
    // path draws nothing and reports 0 meshes.
    switch (display.renderPath % 3) {
    case 0: return drawWorldImmediate(view);
    case 1: return drawWorldVertexArrays(view);
    default: return r.vboSupported ? drawWorldBufferObjects(view) : 0;
    }
}

namespace {

// How the run stands over the picture: the pace note for the next bend, the checkpoint count
// and the course map with the car and the ghost, as the HUD settings choose.
void drawRunHud(const App& app)
{
    const RaceSession& race = app.race;
    const HudSettings& hud = app.settings.hud;
    Font& font = *app.resources.largeFont;
    const Simulation& sim = *race.sim;
    const CheckpointList& course = sim.course();
    const physics::Body& chassis = *sim.physics().chassis;
    const physics::Pose pose = chassis.pose();
    const Vector4 car = toVector(pose.position);
    const Vector4 velocity = toVector(chassis.linearVelocity());
    if (hud.paceSigns) {
        // The car's distance along the course and its speed choose the bend; a null means no sign
        // this frame.
        if (const Bend* bend = race.paceNotes.nextBend(race.paceNotes.distanceAlong(course, car), velocity.length())) {
            drawPaceSign(font, *bend);
        }
    }
    // The times recorded so far against the checkpoint count less two.
    drawCheckpointCount(font, static_cast<int>(sim.race().checkpointMs.size()), course.count - 2);
    // The count is drawn even when the map is off.
    if (!hud.map) return;
    // The car's position and heading; the ghost mark stays empty unless the ghost is shown.
    MapMarks marks{car, forwardOf(pose), std::nullopt};
    if (const std::optional<GhostSample> ghost = shownGhost(race, app.settings.ghostVisible)) {
        marks.ghost = toVector(ghost->chassis.position);
    }
    drawCourseMap(app.resources.courseMap, marks);
}

} // namespace

bool bubblesShown(const App& app)
{
    return app.settings.display.particles && !app.views.freeCameraOn &&
           carCameraView(app.views, app.settings.camera) != CameraView::Driver;
}

namespace {

// The player's car at `poses`, blended when `transparency` is on and fully transparent when `invisible`.
void drawPlayerCar(const RenderResources& resources, const CarPoses& poses, const float spin[4], float steer,
                   bool transparency, bool invisible)
{
    // Blending is set only for transparency, and it is switched off afterwards either way, so no
    // later draw inherits it.
    if (transparency) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    // White leaves the car's textures as they are; the alpha of 0 is what hides the car.
    glColor4f(1.0f, 1.0f, 1.0f, invisible ? 0.0f : 1.0f);
    drawCar(resources.textures, resources.car, poses, spin, steer);
    glDisable(GL_BLEND);
}

} // namespace

void drawVehicle(const RenderResources& resources, const RaceSession& race, bool transparency, bool invisible)
{
    const PhysicsWorld& physics = race.sim->physics();
    CarPoses poses;
    // Each wheel body's pose, then the chassis's, as the physics world's last step left them.
    const auto wheels = physics.wheels();
    for (size_t i = 0; i < wheels.size(); ++i) {
        poses.wheels[i] = wheels[i]->pose();
    }
    poses.chassis = physics.chassis->pose();
    const DriveState& drive = race.sim->drive();
    drawPlayerCar(resources, poses, drive.wheelSpin, drive.steerAngle, transparency, invisible);
}

void drawRecordedCar(const RenderResources& resources, const GhostSample& sample, bool transparency)
{
    CarPoses poses;
    // A recording stores four wheels; poseOf turns each stored pose back into the form drawCar
    // takes.
    for (int i = 0; i < 4; ++i) poses.wheels[i] = poseOf(sample.wheels[i]);
    poses.chassis = poseOf(sample.chassis);
    drawPlayerCar(resources, poses, sample.spin, sample.steer, transparency, false);
}

void drawGhost(const RenderResources& resources, const RaceSession& race, bool ghostVisible)
{
    if (const std::optional<GhostSample> ghost = shownGhost(race, ghostVisible)) {
        drawGhostCar(resources.textures, resources.car, *ghost);
    }
}

void drawScene(App& app, const Camera& camera, void (*afterStage)(FrameStage))
{
    const auto done = [afterStage](FrameStage stage) {
        if (afterStage != nullptr) afterStage(stage);
    };
    const RenderResources& r = app.resources;
    const DisplaySettings& display = app.settings.display;
    SceneEffects& effects = app.effects;
    // Colour and depth are cleared, then the view is set on an identity matrix so no earlier
    // transform remains.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    setView(camera);
    // The culling frustum is this view's before the world is drawn with it.
    effects.flare.updateFrustum();
    glEnable(GL_DEPTH_TEST);
    applyLight0(r.light);
    // Fog covers only the world: it is switched off before the sky, flags and car.
    if (display.fog) {
        glEnable(GL_FOG);
        effects.fog.apply();
    }
    // The count of world meshes drawn is kept in the debug state.
    app.debug.worldMeshesDrawn = drawWorld(app, camera);
    glDisable(GL_FOG);
    // Each done call lets the benchmark time the stage just finished; without a callback it does
    // nothing.
    done(FrameStage::World);
    r.skybox.drawBehind(camera.eye.x, camera.eye.y, camera.eye.z, 100.0f, 100.0f, 100.0f);
    done(FrameStage::Sky);
    drawFlags(app.race.sim->course(), r.startFlag, r.finishFlag, r.textures);
    const Stage& stage = *app.race.stage;
    // Water is drawn only on stages with a lake, at the stage's place.
    if (stage.lake) effects.water.draw(r.effectTextures.water, display.transparency, stage.lakePlace);
    done(FrameStage::FlagsAndWater);
    // The flare's light source follows the camera, held at the eye's z less 50.
    effects.flare.lightSource.z = camera.eye.z - 50.0f;
    // Yaw becomes degrees less 90 and pitch plain degrees: a yaw of π/2 gives 0.
    effects.flare.renderLensFlare(camera.eye, camera.yaw * degreesPerRadian - 90.0f, camera.pitch * degreesPerRadian);
    done(FrameStage::Flare);
    // A replay shows the recorded car and no ghost; otherwise the live car is drawn and, when
    // shown, the ghost.
    if (app.ui.screen == Screen::Replay) {
        drawRecordedCar(r, replayCar(app.replay), display.transparency);
    } else {
        drawVehicle(r, app.race, display.transparency, carHidden(app.views, app.settings.camera));
        drawGhost(r, app.race, app.settings.ghostVisible);
    }
    done(FrameStage::Car);
    if (app.debug.showBoxes) {
        drawCheckpointBoxes(app.race.sim->course());
        drawMeshBounds(r.world);
    }
    if (bubblesShown(app)) drawParticles(effects.bubbles, r.effectTextures.bubble, display.transparency);
}

void drawOverlays(App& app, bool withResults)
{
    const RenderResources& r = app.resources;
    const RaceSession& race = app.race;
    const Simulation& sim = *race.sim;
    ::drawSpeedometer(r.textures.glNames[r.effectTextures.tacho], r.textures.glNames[r.effectTextures.needle],
                      sim.speed(), app.settings.display.transparency);
    drawSpeedText(*r.smallFont, sim.speed(), app.settings.hud.speedUnit == SpeedUnit::Mph);
    drawGear(*r.largeFont, app.carAudio.engine().gear);
    // Seconds times 1000 give the milliseconds shown; the readout is built every frame but passed
    // on only when it is on.
    const DebugReadout readout{app.clock.fps(), app.clock.seconds() * 1000.0f, sim.drive().steerAngle, app.debug.glError};
    drawHud(*r.smallFont, app.debug.readout ? &readout : nullptr);
    app.ui.status.draw(*r.messageFont);
    // The gap to the best run's checkpoint times, only when split gaps are on.
    const std::optional<int> gap =
        app.settings.hud.splitGaps ? shownGapMs(sim.race(), race.bestRun.ghost().checkpointMs) : std::nullopt;
    // `withResults` is false on the results screen, as drawRaceView passes it.
    drawClock(*r.largeFont, sim.race(), race.highscores, gap, withResults);
    drawWarning(*r.largeFont, courseWarning(sim.watch(), sim.course().lastPassed));
    // The run HUD comes last of the overlays.
    drawRunHud(app);
}

void drawRaceView(App& app, void (*afterStage)(FrameStage))
{
    drawScene(app, shownCamera(app.views), afterStage);
    const bool blurOn = app.settings.display.motionBlur;
    // The blur comes after the scene and before the overlays; with the setting off, an empty alpha
    // also clears the kept frame.
    app.resources.motionBlur.apply(blurOn ? motionBlurAlpha(app.race.sim->speed(), app.debug.wireframe) : std::nullopt);
    if (afterStage != nullptr) afterStage(FrameStage::Blur);
    drawOverlays(app, app.ui.screen != Screen::Results);
    // The error is read after all the drawing, and gluErrorString turns its code into text for the
    // debug readout.
    app.debug.glError = reinterpret_cast<const char*>(gluErrorString(glGetError()));
    if (afterStage != nullptr) afterStage(FrameStage::Overlays);
}
