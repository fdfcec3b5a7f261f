// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/PhysicsWorld.h"
#include "physics/Car.h"
#include "physics/CookMesh.h"

PhysicsWorld::PhysicsWorld(const Mesh& track, const Vector4& start)
    : trackMesh(std::make_unique<Mesh>()), startPosition{start.x, start.y, start.z}
{
    trackMesh->copyFrom(track);
    sdk = std::make_unique<physics::Engine>();
    sdk->setSkinWidth(0.05f);
    gravity = physics::Vec3{0.0f, -9.8f, 0.0f};
    // The track is cooked once and kept in trackShape_; each restart makes a new static body from
    // it.
    trackShape_ = cookMesh(*sdk, *trackMesh);
    // The constructor builds its first scene through restart, so a first start and a later restart
    // take the same path.
    restart();
}

void PhysicsWorld::restart()
{
    // trackActor and chassis are set anew below, since they belonged to the released scene.
    scene.reset();
    scene = sdk->createScene(gravity);
    physics::Material& standard = scene->material(0);
    standard.dynamicFriction = 0.9f;
    standard.staticFriction = 0.1f;
    standard.restitution = 0.0f;
    // A refused track leaves trackActor null, which createPhysicsWorld treats as failure.
    trackActor = trackShape_ ? scene->createStaticMesh(*trackShape_) : nullptr;
    // Reset so that the first wheel of the new car makes the material again in the new scene.
    wheelMaterial = -1;
    chassis = createCar(*this, startPosition, startHeading);
    // Walls are added after the car, in the order they were cooked.
    for (physics::TriangleMesh* wall : wallShapes_) scene->createStaticMesh(*wall);
}

PhysicsWorld::~PhysicsWorld()
{
    release();
}

void PhysicsWorld::cookStaticMesh(const Mesh& mesh)
{
    physics::TriangleMesh* cooked = cookMesh(*sdk, mesh);
    // A mesh the cooker refuses is dropped without a record, so restart does not add it either.
    if (cooked == nullptr) return;
    wallShapes_.push_back(cooked);
    scene->createStaticMesh(*cooked);
}

void PhysicsWorld::startStep(float seconds)
{
    scene->startStep(seconds);
}

void PhysicsWorld::finishStep()
{
    scene->finishStep();
}

void PhysicsWorld::release()
{
    // The body and wheel pointers are cleared first; then the scene is released before the engine
    // that created it.
    trackActor = chassis = nullptr;
    frontLeftWheel = frontRightWheel = rearLeftWheel = rearRightWheel = nullptr;
    scene.reset();
    sdk.reset();
}
