// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/Car.h"
#include "physics/PhysicsWorld.h"

namespace {

// The same tire shape along and across the rolling direction.
physics::TireFunction carTire()
{
    physics::TireFunction tire;
    // Longitudinal and lateral grip share this curve: it peaks at slip 1 and falls to half that
    // value at slip 2.
    tire.extremumSlip = 1.0f;
    tire.extremumValue = 0.02f;
    tire.asymptoteSlip = 2.0f;
    tire.asymptoteValue = 0.01f;
    tire.stiffnessFactor = 1000000.0f;
    return tire;
}

WheelSetup carWheel(float x, float z)
{
    WheelSetup setup;
    // Every wheel hangs from the same height of 2.15 in the car frame.
    setup.position = physics::Vec3{x, 2.15f, z};
    setup.radius = 0.5f;
    setup.suspensionTravel = 3.0f;
    setup.springStiffness = 50000.0f;
    setup.springBias = 0.0f;
    return setup;
}

}  // namespace

physics::Body* createChassisBox(physics::Scene& scene, const physics::Vec3& position, const physics::Vec3& size,
                                float density)
{
    // The x and z parts are swapped on purpose: size (8.5, 1.3, 3.0) gives half extents (1.5,
    // 0.65, 4.25), so the length lies along z.
    const physics::Vec3 halfExtents{size.z / 2.0f, size.y / 2.0f, size.x / 2.0f};
    return scene.createBox(position, halfExtents, density);
}

physics::Wheel* createWheel(PhysicsWorld& world, physics::Body& actor, const WheelSetup& setup)
{
    // A negative index means no wheel material exists yet; the one made here is shared by every
    // later wheel.
    if (world.wheelMaterial < 0) {
        world.wheelMaterial = world.scene->createMaterial(physics::Material{});
    }
    // suspensionTravel must not be zero. With travel 3 and radius 0.5 the factor is 3.5 / 3 ≈
    // 1.167, so a stiffness of 50000 becomes about 58333; a bias of 0 stays 0.
    const float heightCorrection = (setup.suspensionTravel + setup.radius) / setup.suspensionTravel;
    physics::WheelDesc desc;
    desc.position = setup.position;
    desc.materialIndex = world.wheelMaterial;
    desc.longitudinal = carTire();
    desc.lateral = carTire();
    desc.spring = setup.springStiffness * heightCorrection;
    desc.damper = 0.0f;
    desc.targetValue = setup.springBias * heightCorrection;
    desc.radius = setup.radius;
    desc.suspensionTravel = setup.suspensionTravel;
    desc.inverseWheelMass = 0.0015f;
    return actor.addWheel(desc);
}

physics::Body* createCar(PhysicsWorld& world, const physics::Vec3& position, float headingDegrees)
{
    physics::Body* chassis = createChassisBox(*world.scene, position, physics::Vec3{8.5f, 1.3f, 3.0f}, 0.005f);
    // Momentum and velocity are zeroed before the wheels are attached.
    chassis->setLinearMomentum(physics::Vec3{});
    chassis->setLinearVelocity(physics::Vec3{});
    // Wheels sit at x ±1.5, the chassis half width, and z ±3, inside its 4.25 half length.
    world.frontLeftWheel = createWheel(world, *chassis, carWheel(1.5f, 3.0f));
    world.frontRightWheel = createWheel(world, *chassis, carWheel(-1.5f, 3.0f));
    world.rearLeftWheel = createWheel(world, *chassis, carWheel(1.5f, -3.0f));
    world.rearRightWheel = createWheel(world, *chassis, carWheel(-1.5f, -3.0f));
    physics::Vec3 centre = chassis->massCenterLocal();
    // 0.65 is half the chassis height of 1.3.
    centre.y -= 0.65f;
    chassis->setMassOffset(centre);
    // Position and heading are set after the wheels and mass offset, which are given in the car's
    // own frame.
    chassis->setPosition(position);
    chassis->setOrientation(physics::quatFromAngleAxis(headingDegrees, physics::Vec3{0.0f, 1.0f, 0.0f}));
    return chassis;
}
