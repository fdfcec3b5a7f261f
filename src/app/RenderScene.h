// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame's drawing order, once, for the game, the benchmark and the picture tests.
// Depends on app/App (the parts drawn from); draws with GL and changes nothing the next frame
// reads, but the blur's kept frame and the flare's frustum of this view.

struct App;
class Camera;
struct RenderResources;
struct RaceSession;
struct GhostSample;

// The stages of the race's frame in drawing order, as the benchmark times them.
enum class FrameStage { World, Sky, FlagsAndWater, Flare, Car, Blur, Overlays };
constexpr int frameStageCount = 7;

// The race as the last step left it from the shown camera: the scene, the motion blur at speed,
// then the HUD over it, so the blur never smears the clock. `afterStage`, when given, is called
// as each stage is done.
void drawRaceView(App& app, void (*afterStage)(FrameStage) = nullptr);

// The scene without the blur and the HUD from `camera`: world, sky, flags, water, flare, car
// and ghost, boxes and bubbles.
void drawScene(App& app, const Camera& camera, void (*afterStage)(FrameStage) = nullptr);

// The world through the chosen draw path from `camera`, culled by the flare's frustum when
// culling is on. Returns the meshes drawn.
int drawWorld(const App& app, const Camera& camera);

// Everything over the picture: speedometer, debug lines, status text, clock, warnings, pace
// sign, checkpoint count and map, as the HUD settings choose.
void drawOverlays(App& app, bool withResults = true);

// The bubbles are on and over a view from behind the car (not the free camera's or the
// driver's seat's); only then are they drawn and moved.
bool bubblesShown(const App& app);

// The car at the poses of the last step, blended when `transparency` is on and fully
// transparent when `invisible` (the driver's seat).
void drawVehicle(const RenderResources& resources, const RaceSession& race, bool transparency, bool invisible);
// The car as a recording left it, solid (a replay's car).
void drawRecordedCar(const RenderResources& resources, const GhostSample& sample);
// The best run's ghost where it was at this race time, once the clock runs and while it is shown.
void drawGhost(const RenderResources& resources, const RaceSession& race, bool ghostVisible);
