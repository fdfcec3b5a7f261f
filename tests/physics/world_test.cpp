// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <cmath>
#include "Ground.h"
#include "physics/Car.h"
#include "physics/CookMesh.h"
#include "physics/MemoryReadBuffer.h"
#include "physics/MemoryWriteBuffer.h"
#include "physics/PhysicsSetup.h"
#include "physics/PhysicsWorld.h"

namespace {

// Column c of the pose's rotation: the body's local axis c in world coordinates.
physics::Vec3 axis(const physics::Pose& pose, int c)
{
    return physics::Vec3{pose.rotation.m[0][c], pose.rotation.m[1][c], pose.rotation.m[2][c]};
}

void expectNear(const physics::Vec3& v, float x, float y, float z, float tolerance = 1e-5f)
{
    EXPECT_NEAR(v.x, x, tolerance);
    EXPECT_NEAR(v.y, y, tolerance);
    EXPECT_NEAR(v.z, z, tolerance);
}

Mesh triangles(std::vector<int32_t> indices, int32_t indexCount)
{
    Mesh mesh = flatGround(100.0f);
    mesh.indices = std::move(indices);
    mesh.indexCount = indexCount;
    return mesh;
}

}  // namespace

TEST(Cooking, CooksWholeTrianglesOnly)
{
    for (int extra : {0, 1, 2}) {
        Mesh mesh = flatGround(100.0f);
        mesh.indexCount = 6 + extra;  // the arrays hold more; only the counted part is used
        EXPECT_EQ(meshDesc(mesh).triangleCount, 2u) << "extra indices " << extra;
    }
}

TEST(Cooking, RefusedMeshesGetNoCollisionAndTheWorldGoesOn)
{
    PhysicsWorld world(flatGround(), Vector4(0, 20, 0));
    ASSERT_NE(world.trackActor, nullptr);
    EXPECT_EQ(cookMeshActor(*world.sdk, *world.scene, Mesh{}), nullptr);
    EXPECT_EQ(cookMeshActor(*world.sdk, *world.scene, triangles({0, 1}, 2)), nullptr);
    EXPECT_EQ(cookMeshActor(*world.sdk, *world.scene, triangles({0, 1, 999999}, 3)), nullptr);
    EXPECT_EQ(cookMeshActor(*world.sdk, *world.scene, triangles({0, -1, 2}, 3)), nullptr);
    EXPECT_NE(cookMeshActor(*world.sdk, *world.scene, triangles({0, 1, 2}, 3)), nullptr);
}

TEST(Cooking, EngineRefusesBytesThatAreNotACookedMesh)
{
    MemoryWriteBuffer junk;
    junk.storeDword(0x12345678u).storeDword(3).storeDword(1);
    MemoryReadBuffer reader(junk.bytes);
    physics::Engine engine;
    EXPECT_EQ(engine.createTriangleMesh(reader), nullptr);
}

TEST(Cooking, ACookedTrackCarriesABox)
{
    PhysicsWorld world(flatGround(), Vector4(0, -100, 0));  // the car falls away below
    physics::Body* box = createChassisBox(*world.scene, physics::Vec3{50, 3, 50}, physics::Vec3{2, 2, 2}, 1.0f);
    for (int i = 0; i < 180; ++i) {
        world.startStep(1.0f / 60.0f);
        world.finishStep();
    }
    EXPECT_NEAR(box->pose().position.y, 1.0f, 0.1f);
}

TEST(PhysicsWorld, BuildsTheCarAsSetUp)
{
    PhysicsWorld world(flatGround(), Vector4(3960, 34.5f, 0));
    ASSERT_NE(world.chassis, nullptr);
    const physics::Pose pose = world.chassis->pose();
    expectNear(pose.position, 3960, 34.5f, 0, 1e-3f);
    expectNear(axis(pose, 2), -1, 0, 0);  // forward along world -x
    expectNear(axis(pose, 0), 0, 0, 1);   // left along world +z
    EXPECT_NEAR(world.chassis->mass(), 0.16575f, 1e-6f);
    expectNear(world.chassis->massCenterLocal(), 0, -0.65f, 0);
    expectNear(world.frontLeftWheel->pose().position, 3957, 36.65f, 1.5f, 1e-3f);  // 3 ahead, 1.5 left
    for (physics::Wheel* wheel : world.wheels()) {
        const physics::WheelDesc& d = wheel->desc();
        EXPECT_FLOAT_EQ(d.radius, 0.5f);
        EXPECT_FLOAT_EQ(d.suspensionTravel, 3.0f);
        EXPECT_NEAR(d.spring, 58333.33f, 0.01f);
        EXPECT_EQ(d.damper, 0.0f);
        EXPECT_EQ(d.targetValue, 0.0f);
        EXPECT_FLOAT_EQ(d.inverseWheelMass, 0.0015f);
        EXPECT_EQ(d.materialIndex, world.wheelMaterial);
    }
    const int material = world.wheelMaterial;
    createWheel(world, *world.chassis, WheelSetup{{0, 0, 0}, 1, 1, 0, 0});
    EXPECT_EQ(world.wheelMaterial, material);
    EXPECT_EQ(world.scene->createMaterial(physics::Material{}), material + 1);
}

TEST(PhysicsWorld, ResultsAppearWhenTheStepFinishesAndCommandsActInTheNext)
{
    PhysicsWorld world(flatGround(), Vector4(0, -100, 0));
    physics::Body* box = createChassisBox(*world.scene, physics::Vec3{0, 500, 0}, physics::Vec3{1, 1, 1}, 1.0f);
    world.startStep(1.0f / 60.0f);
    EXPECT_EQ(box->linearVelocity().y, 0.0f);  // still the state before the step
    box->setLinearVelocity(physics::Vec3{6, 0, 0});
    EXPECT_EQ(box->linearVelocity().x, 6.0f);
    world.finishStep();
    EXPECT_EQ(box->pose().position.x, 0.0f);  // the finished step ran before the command
    world.startStep(1.0f / 60.0f);
    world.finishStep();
    EXPECT_NEAR(box->pose().position.x, 0.1f, 1e-5f);
}

TEST(PhysicsWorld, EachFrameAdvancesExactlyOneSixtiethOfASecond)
{
    PhysicsWorld world(flatGround(), Vector4(0, -100, 0));
    physics::Body* box = createChassisBox(*world.scene, physics::Vec3{0, 500, 0}, physics::Vec3{1, 1, 1}, 1.0f);
    world.startStep(1.0f / 60.0f);  // the start-up step
    for (int frame = 0; frame < 2; ++frame) {
        world.finishStep();
        world.startStep(1.0f / 60.0f);
    }
    EXPECT_FLOAT_EQ(float(world.scene->time()), 2.0f / 60.0f);
    EXPECT_NEAR(box->linearVelocity().y, -9.8f * 2.0f / 60.0f, 1e-5f);
}

TEST(PhysicsWorld, PlainShapesSlideWithFriction09AndDoNotBounce)
{
    PhysicsWorld world(flatGround(), Vector4(0, -100, 0));
    // A flat slab, so that friction cannot tip it over.
    physics::Body* box = createChassisBox(*world.scene, physics::Vec3{0, 0.25f, 0}, physics::Vec3{4, 0.5f, 4}, 1.0f);
    box->setLinearVelocity(physics::Vec3{10, 0, 0});
    float highest = 0.0f;
    for (int i = 0; i < 180; ++i) {
        world.startStep(1.0f / 60.0f);
        world.finishStep();
        highest = std::max(highest, box->pose().position.y);
    }
    const float expected = 10.0f * 10.0f / (2.0f * 0.9f * 9.8f);  // v^2 / (2 mu g)
    EXPECT_NEAR(box->pose().position.x, expected, 0.1f * expected);
    EXPECT_LT(highest, 0.26f);
    EXPECT_NEAR(box->linearVelocity().x, 0.0f, 1e-3f);
}

TEST(PhysicsSetup, AWorldWithoutADrivableTrackStopsWithOneLine)
{
    Model world;
    world.allocate(12);
    std::string error;
    EXPECT_EQ(createPhysicsWorld(world, stages[0], "../bin/gfx/models/world.rdx", error), nullptr);
    EXPECT_EQ(error, "../bin/gfx/models/world.rdx: the world model has 12 meshes; the road is mesh 1707 and the walls end at mesh 1642");

    world.allocate(1709);  // every mesh empty: the track has nothing to cook
    EXPECT_EQ(createPhysicsWorld(world, stages[0], "../bin/gfx/models/world.rdx", error), nullptr);
    EXPECT_EQ(error, "../bin/gfx/models/world.rdx: the road (mesh 1707) holds no triangles to drive on");
}

// A body turned (as a reset or a new race turns the car) spins under a push as a body made in
// that pose: its inertia in world axes follows the new pose at once, not at the end of the
// next step. A long box turned a quarter about y is pushed up at one end; it must spin as a
// box made with its long side along the axis the turn took it to, pushed at the same point.
TEST(PhysicsWorld, ATurnedBodySpinsAsOneMadeInThatPose)
{
    const auto spinAfterPush = [](const physics::Vec3& size, bool turned, const physics::Vec3& localPoint) {
        PhysicsWorld world(flatGround(), Vector4(0, -100, 0));
        physics::Body* box = createChassisBox(*world.scene, physics::Vec3{0, 500, 0}, size, 1.0f);
        if (turned) box->setOrientation(physics::quatFromAngleAxis(90.0f, physics::Vec3{0, 1, 0}));
        box->addForceAtLocalPoint(physics::Vec3{0, 50, 0}, localPoint);
        world.startStep(1.0f / 60.0f);
        world.finishStep();
        return box->angularVelocity();
    };
    // Size is (length, height, width) along (z, y, x); a quarter turn about y takes x to -z.
    const physics::Vec3 turned = spinAfterPush(physics::Vec3{2, 2, 6}, true, physics::Vec3{2, 0, 0});
    const physics::Vec3 made = spinAfterPush(physics::Vec3{6, 2, 2}, false, physics::Vec3{0, 0, -2});
    ASSERT_GT(std::fabs(made.x), 0.01f);
    EXPECT_NEAR(turned.x, made.x, 1e-4f * std::fabs(made.x));
    EXPECT_NEAR(turned.y, made.y, 1e-3f);
    EXPECT_NEAR(turned.z, made.z, 1e-3f);
}
