// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ReplayScreen.h"
#include "physics/PoseVectors.h"
#include <string>
#include "app/App.h"
#include "app/RenderScene.h"
#include "race/RaceClock.h"
#include "race/SplitGap.h"
#include "race/TracksideCamera.h"
#include "render/ClockDraw.h"
#include "render/CourseMap.h"
#include "render/Hud.h"

namespace {

// Returns to the screen that was up when watchRun began, which watchRun stored in behindReplay,
// with the highlight back on the first line.
void leaveReplay(App& app)
{
    app.ui.screen = app.ui.behindReplay;
    app.ui.selected = 0;
    // Holds the clock, as openScreen does, so that whatever moves with the frame's time does not
    // count the switch.
    app.clock.hold();
}

void nextView(App& app)
{
    // Steps through the three views in the order of their values and wraps: from the third (2), 2
    // + 1 = 3 and 3 % 3 = 0 gives the first again.
    app.ui.replayView = static_cast<ReplayView>((static_cast<int>(app.ui.replayView) + 1) % 3);
}

const char* viewName(ReplayView view)
{
    switch (view) {
    case ReplayView::Trackside: return "trackside camera";
    case ReplayView::Chase: return "chase camera";
    case ReplayView::Free: return "free camera (W, A, S, D, mouse)";
    }
    // Reached only for a value that none of the three cases names.
    return "";
}

// The gap to the best run raced against, as the clock showed it in the race; none when the
// run watched is that run.
std::optional<int> replayGap(const App& app, const RaceState& race)
{
    // The run raced against is the best run's ghost, and its checkpoint times are the ones the gap
    // is measured from.
    const GhostRun& best = app.race.bestRun.ghost();
    // The watched run is told from the best by its total time, so another run with the very same
    // time also shows no gap.
    if (!app.settings.hud.splitGaps || best.timeMs == app.replay.run.timeMs) return std::nullopt;
    return shownGapMs(race, best.checkpointMs);
}

} // namespace

void watchRun(App& app, const GhostRun& run)
{
    // With no samples the screen stays as it is and only the status line changes.
    if (run.samples.empty()) {
        app.ui.status.show("No run to watch yet: finish a race first");
        return;
    }
    // The replay is started first, and then the current screen is saved as the one to return to.
    startReplay(app.replay, run);
    // This must be read before the screen becomes Replay; otherwise leaving would come back to the
    // replay itself.
    app.ui.behindReplay = app.ui.screen;
    app.ui.screen = Screen::Replay;
    // Every watch begins with the trackside view, whatever view was used last.
    app.ui.replayView = ReplayView::Trackside;
    app.clock.hold();
}

void replayKey(App& app, platform::Key key)
{
    using platform::Key;
    switch (key) {
    // Space and Right are toggles, so pressing either one again undoes it.
    case Key::Space: app.replay.paused = !app.replay.paused; break;
    case Key::Right: app.replay.fast = !app.replay.fast; break;
    case Key::Left: backToCheckpoint(app.replay); break;
    case Key::C: nextView(app); break;
    case Key::Escape: leaveReplay(app); break;
    // Keys not listed above do nothing while the replay is up.
    default: break;
    }
}

void replayPad(App& app, platform::PadButton button)
{
    using platform::Key;
    using platform::PadButton;
    switch (button) {
    // Each pad button is turned into its key so that there is a single path for both; B and Start
    // both leave the replay.
    case PadButton::A: replayKey(app, Key::Space); break;
    case PadButton::DPadRight: replayKey(app, Key::Right); break;
    case PadButton::DPadLeft: replayKey(app, Key::Left); break;
    case PadButton::X: replayKey(app, Key::C); break;
    case PadButton::B:
    case PadButton::Start: replayKey(app, Key::Escape); break;
    default: break;
    }
}

void advanceReplayView(App& app)
{
    // The replay is moved on first, so that the camera below is placed for this frame's pose and
    // not the last one.
    advanceReplay(app.replay, app.clock.seconds());
    const GhostSample car = replayCar(app.replay);
    Camera& camera = app.views.replayCamera;
    switch (app.ui.replayView) {
    case ReplayView::Trackside: {
        // The trackside shot is picked from the course for the car's position, and the camera is
        // aimed at the car with +Y as up.
        const Vector4 at = toVector(car.chassis.position);
        const TracksideShot shot = tracksideShot(app.race.sim->course(), at);
        camera.lookAt(shot.eye, at, Vector4(0.0f, 1.0f, 0.0f));
        break;
    }
    // Chase always uses the near chase view, not the race camera chosen in the settings.
    case ReplayView::Chase: placeCarCamera(camera, poseOf(car.chassis), CameraView::NearChase); break;
    case ReplayView::Free: break;  // flown by the player's keys
    }
}

void drawReplay(App& app)
{
    drawScene(app, app.views.replayCamera);
    app.resources.motionBlur.apply(std::nullopt);
    const RenderResources& r = app.resources;
    // A race state is rebuilt from the replay at its current time, so the clock and the checkpoint
    // count read as they did during the race.
    const RaceState race = replayRace(app.replay);
    drawClock(*r.largeFont, race, app.race.highscores, replayGap(app, race), false);
    const CheckpointList& course = app.race.sim->course();
    // The number passed is the count of checkpoint times recorded so far in the replayed run.
    drawCheckpointCount(*r.largeFont, static_cast<int>(race.checkpointMs.size()), course.count - 2);
    const GhostSample car = replayCar(app.replay);
    // The map marks the car's position and heading only when the HUD map is switched on; the third
    // mark is left empty.
    if (app.settings.hud.map) {
        const physics::Pose pose = poseOf(car.chassis);
        drawCourseMap(r.courseMap, MapMarks{toVector(pose.position),
                                            forwardOf(pose),
                                            std::nullopt});
    }
    // Pause is checked first, so a fast replay that is paused reads "paused" and not "x4".
    const std::string state = app.replay.paused ? "paused" : app.replay.fast ? "x4" : "playing";
    drawFootLine(*r.smallFont, "Replay " + clockText(app.replay.run.timeMs) + ", " + viewName(app.ui.replayView) +
                                   ", " + state + ".   Space pause   Right fast   Left back a checkpoint   C camera   Esc leave");
    app.ui.status.draw(*r.messageFont);
}
