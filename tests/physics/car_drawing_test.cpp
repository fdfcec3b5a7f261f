// SPDX-License-Identifier: GPL-3.0-or-later
#include <GL/gl.h>
#include <gtest/gtest.h>
#include <cstdint>
#include "Ground.h"
#include "TestDrive.h"
#include "app/App.h"
#include "app/RenderScene.h"
#include "content/CarModel.h"
#include "content/TextureTable.h"
#include "harness/GlContext.h"

namespace {

// The shared GL context, current, with the game's projection.
void useGl()
{
    useSharedGl();
    glViewport(0, 0, 1024, 768);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The orthographic box spans 100 units on each side, so the 100-unit square of squareCar fills
    // the whole 1024 x 768 viewport, including the centre pixel read back later.
    glOrtho(-50, 50, -50, 50, -1000, 1000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // With lighting, texturing, face culling and depth testing off, the square's fragments reach
    // the screen whenever the car is drawn at all.
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

// A car whose body is one untextured square of side 100 facing the view.
CarModel squareCar()
{
    CarModel car;
    car.init(Vector4(0, 0, 0), 1);
    Mesh& body = car.meshes[0];
    // Four corners at z = 0, drawn as two triangles (0-1-2 and 0-2-3), with every normal pointing
    // +z towards the view.
    body.positions = {-50, -50, 0, 1, 50, -50, 0, 1, 50, 50, 0, 1, -50, 50, 0, 1};
    body.normals = {0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0};
    body.texCoords = {0, 0, 1, 0, 1, 1, 0, 1};
    body.indices = {0, 1, 2, 0, 2, 3};
    body.vertexCount = 4;
    body.texCoordCount = 4;
    body.indexCount = 6;
    return car;
}

// The centre pixel after one step and the car drawn on a black screen.
uint8_t centreAfterUpdate(bool egoCamera, bool freeCameraOn, bool transparency)
{
    RaceSession race;
    race.sim = std::make_unique<Simulation>(std::make_unique<PhysicsWorld>(flatGround(100.0f), Vector4(0, 0, 0)),
                                            CheckpointList{});
    race.sim->step(StepInput{});
    const auto resources = std::make_unique<RenderResources>();
    resources->car = squareCar();
    Views views;
    views.driverSeat = egoCamera;
    views.freeCameraOn = freeCameraOn;
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    // carHidden decides the hidden flag from the views with the near chase camera as the chosen
    // view; drawVehicle gets that flag together with the transparency setting.
    drawVehicle(*resources, race, transparency, carHidden(views, CameraView::NearChase));
    glFinish();
    uint8_t rgb[3] = {};
    // (512, 384) is the centre of the 1024 x 768 viewport; red reads 255 where the square was
    // drawn and 0 where the cleared black shows.
    glReadPixels(512, 384, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
    return rgb[0];
}

}  // namespace

TEST(CarDrawing, TheDriversSeatViewHidesTheCarOnlyWhenBlending)
{
    useGl();
    struct Case {
        bool ego, freeCamera, transparency;
        uint8_t red;
    };
    // The chase view draws the car; the driver's seat hides it only with transparency on; an
    // active free camera draws it even from the driver's seat.
    for (const Case c : {Case{false, false, true, 255}, Case{true, false, true, 0}, Case{true, false, false, 255},
                         Case{true, true, true, 255}}) {
        EXPECT_EQ(centreAfterUpdate(c.ego, c.freeCamera, c.transparency), c.red)
            << "ego " << c.ego << " free camera " << c.freeCamera << " transparency " << c.transparency;
    }
    // After all four draws, blending must be off again.
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
}
