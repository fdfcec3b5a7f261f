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
    scene = sdk->createScene(gravity);
    physics::Material& standard = scene->material(0);
    standard.dynamicFriction = 0.9f;
    standard.staticFriction = 0.1f;
    standard.restitution = 0.0f;
    trackActor = cookMeshActor(*sdk, *scene, *trackMesh);
    chassis = createCar(*this, startPosition, startHeading);
}

PhysicsWorld::~PhysicsWorld()
{
    release();
}

void PhysicsWorld::cookStaticMesh(const Mesh& mesh)
{
    cookMeshActor(*sdk, *scene, mesh);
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
    trackActor = chassis = nullptr;
    frontLeftWheel = frontRightWheel = rearLeftWheel = rearRightWheel = nullptr;
    scene.reset();
    sdk.reset();
}
