// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/physics/WheelSolver.h"
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <algorithm>
#include <cmath>
#include <vector>
#include "platform/physics/Body.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/TireCurve.h"

namespace physics {

namespace {

// For example, a penetration of 0.1 at dt 1/60 asks for a push-out of 0.2 × 0.1 × 60 = 1.2 units a
// second, below the 5 cap.
constexpr float contactErp = 0.2f;   // share of the ground penetration removed per substep
constexpr float maxPushOut = 5.0f;   // units per second
// At relative grip 1, each friction row may take up to 2.5 times the normal impulse.
constexpr float referenceGrip = 2.5f;
constexpr float rayReserve = 0.1f;   // the ray reaches past the tip to catch the ground coming
// Each sweep is one Gauss-Seidel pass over every contact.
constexpr int sweeps = 8;

// The body's velocity as the sweeps change it.
struct Motion {
    btVector3 linear;
    btVector3 angular;
    float inverseMass;
    btMatrix3x3 inverseInertia;

    btVector3 velocityAt(const btVector3& arm) const { return linear + angular.cross(arm); }
};

// One constraint direction at the contact point.
struct Row {
    btVector3 direction;
    btVector3 angularChange;  // angular velocity change per unit impulse
    float inverseEffectiveMass = 0.0f;
    float impulse = 0.0f;

    // The inverse effective mass is 1 / (inverse mass + (arm × dir) · I⁻¹(arm × dir) + extra); the
    // forward row passes the axle's share as extra, so the wheel's spin also takes up the impulse.
    // The impulse starts again at zero in each substep.
    void setUp(const Motion& motion, const btVector3& arm, const btVector3& dir, float extraInverseMass)
    {
        direction = dir;
        const btVector3 torqueArm = arm.cross(dir);
        angularChange = motion.inverseInertia * torqueArm;
        inverseEffectiveMass = 1.0f / (motion.inverseMass + torqueArm.dot(angularChange) + extraInverseMass);
        impulse = 0.0f;
    }

    // delta is a change in impulse: it moves the linear velocity by delta × inverse mass, and the
    // angular velocity by the precomputed angular change per unit.
    void apply(Motion& motion, float delta) const
    {
        motion.linear += direction * (delta * motion.inverseMass);
        motion.angular += angularChange * delta;
    }
};

// The impulses in the rows and brakeImpulse are totals accumulated over the sweeps of one substep,
// which is what lets the clamps act on the sums.
struct WheelContact {
    Wheel* wheel = nullptr;
    bool touching = false;
    btVector3 arm;
    float bias = 0.0f;
    float forwardGrip = 0.0f;
    float sideGrip = 0.0f;
    float brakeImpulse = 0.0f;
    Row normal;
    Row forward;
    Row side;
};

struct FrontFaceRay : btCollisionWorld::ClosestRayResultCallback {
    FrontFaceRay(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to)
    {
        // Back faces are skipped and only static objects are tested, so a ray starting under the
        // road does not hit it.
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
        m_collisionFilterMask = btBroadphaseProxy::StaticFilter;
    }
};

// This is the velocity after the substep's own forces and torques, so the rows are solved against
// the velocity the integrator will reach; solveWheels then adds only the change made by the
// solver.
Motion predictedMotion(btRigidBody& rigid, float dt)
{
    Motion motion;
    motion.inverseMass = rigid.getInvMass();
    motion.inverseInertia = rigid.getInvInertiaTensorWorld();
    motion.linear = rigid.getLinearVelocity() + rigid.getTotalForce() * (motion.inverseMass * dt);
    motion.angular = rigid.getAngularVelocity() + motion.inverseInertia * rigid.getTotalTorque() * dt;
    return motion;
}

// The rolling and axle directions of a steered wheel in the contact plane.
void contactAxes(const btMatrix3x3& basis, float steer, const btVector3& normal, btVector3& forward, btVector3& side)
{
    // The steer angle turns the body's +z towards +x: 0 gives (0, 0, 1) and π/2 gives (1, 0, 0) in
    // the body's frame.
    const btVector3 heading = basis * btVector3(std::sin(steer), 0, std::cos(steer));
    forward = heading - normal * heading.dot(normal);
    // When the heading lies almost along the normal, its projection vanishes; the steered axle
    // crossed with the normal then gives the rolling direction.
    if (forward.length2() < 1e-8f) {
        forward = (basis * btVector3(std::cos(steer), 0, -std::sin(steer))).cross(normal);
    }
    forward.normalize();
    side = normal.cross(forward);
}

WheelContact touchGround(Wheel& wheel, Body& body, const Motion& motion, btCollisionWorld& world, float dt)
{
    WheelContact contact;
    contact.wheel = &wheel;
    const WheelDesc& desc = wheel.desc();
    const btTransform& centre = body.rigid().getWorldTransform();
    const btVector3 down = -centre.getBasis().getColumn(1);
    // The attach point is made relative to the mass centre, because the body's world transform is
    // placed at the mass centre.
    const btVector3 attach = centre * (toBullet(desc.position) - toBullet(body.massCenterLocal()));
    const float reach = desc.suspensionTravel + desc.radius;
    FrontFaceRay ray(attach, attach + down * (reach + rayReserve));
    world.rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
    // These are reset before the cast, so a wheel in the air reports a slip of 0 and no ground.
    wheel.slip = 0.0f;
    wheel.standsOn = nullptr;
    if (!ray.hasHit()) {
        return contact;
    }
    wheel.standsOn = static_cast<const Body*>(ray.m_collisionObject->getUserPointer());
    contact.touching = true;
    // The hit distance is the hit fraction times the ray length. With reach 2 and fraction 0.9,
    // the distance is 1.89 and the depth is 0.11, which pushes the body out. With fraction 1, the
    // depth is −0.1, and a negative bias lets the gap close in one step without any impulse.
    const float depth = reach - ray.m_closestHitFraction * (reach + rayReserve);
    contact.bias = depth > 0.0f ? std::min(contactErp * depth / dt, maxPushOut) : depth / dt;
    const btVector3 normal = ray.m_hitNormalWorld.normalized();
    contact.arm = ray.m_hitPointWorld - centre.getOrigin();
    btVector3 forward, side;
    contactAxes(centre.getBasis(), wheel.steerAngle(), normal, forward, side);
    // The wheel's inverse mass times r² is the axle's inverse mass as seen at the contact, along
    // the rolling direction.
    const float axleInverse = desc.inverseWheelMass * desc.radius * desc.radius;
    contact.normal.setUp(motion, contact.arm, normal, 0.0f);
    contact.forward.setUp(motion, contact.arm, forward, axleInverse);
    contact.side.setUp(motion, contact.arm, side, 0.0f);

    const btVector3 v = motion.velocityAt(contact.arm);
    const float along = v.dot(forward);
    // The floor of 1 keeps slip ratios finite near standstill: a speed of 0.2 along the road still
    // divides by 1.
    const float reference = std::max(std::fabs(along), 1.0f);
    // Positive when the tyre surface outruns the ground. Spin 10, radius 0.5 and speed 4 give (5 −
    // 4) / 4 = 0.25.
    const float longitudinalSlip = (wheel.spin * desc.radius - along) / reference;
    const float lateralSlip = std::atan2(std::fabs(v.dot(side)), reference);
    // Unlike the two ratios, this is a speed: the tyre's slide along and across, combined.
    wheel.slip = std::hypot(wheel.spin * desc.radius - along, v.dot(side));
    contact.forwardGrip = referenceGrip * relativeGrip(desc.longitudinal, longitudinalSlip);
    contact.sideGrip = referenceGrip * relativeGrip(desc.lateral, lateralSlip);
    return contact;
}

// Each sweep asks for the axle impulse that would stop the spin, keeping the total within ±|brake|
// × dt. With inverse 1, spin 3 and limit 2, wanted is −2 and the spin drops to 1. This runs for
// wheels in the air too.
void solveBrake(WheelContact& c, float dt)
{
    const float inverse = c.wheel->desc().inverseWheelMass;
    const float limit = std::fabs(c.wheel->brakeTorque()) * dt;
    const float wanted = std::clamp(c.brakeImpulse - c.wheel->spin / inverse, -limit, limit);
    c.wheel->spin += (wanted - c.brakeImpulse) * inverse;
    c.brakeImpulse = wanted;
}

void solveNormal(WheelContact& c, Motion& motion)
{
    const float speed = motion.velocityAt(c.arm).dot(c.normal.direction);
    // The accumulated impulse never goes below zero, so the ground can push but never pull.
    const float wanted = std::max(0.0f, c.normal.impulse + (c.bias - speed) * c.normal.inverseEffectiveMass);
    c.normal.apply(motion, wanted - c.normal.impulse);
    c.normal.impulse = wanted;
}

// Grip along and across, clamped together to the ellipse the normal impulse allows.
void solveFriction(WheelContact& c, Motion& motion)
{
    const WheelDesc& desc = c.wheel->desc();
    const btVector3 v = motion.velocityAt(c.arm);
    // The contact point's speed minus the tyre surface's speed; the friction impulse acts against
    // it.
    const float forwardSlip = v.dot(c.forward.direction) - c.wheel->spin * desc.radius;
    float forward = c.forward.impulse - forwardSlip * c.forward.inverseEffectiveMass;
    float side = c.side.impulse - v.dot(c.side.direction) * c.side.inverseEffectiveMass;
    const float forwardLimit = c.forwardGrip * c.normal.impulse;
    const float sideLimit = c.sideGrip * c.normal.impulse;
    // Without a normal impulse there is no grip, and this also avoids dividing by zero below.
    if (forwardLimit <= 0.0f || sideLimit <= 0.0f) {
        forward = side = 0.0f;
    } else {
        // When q exceeds 1, both impulses shrink by 1/√q onto the ellipse: q 4 halves them.
        const float q = (forward / forwardLimit) * (forward / forwardLimit) + (side / sideLimit) * (side / sideLimit);
        if (q > 1.0f) {
            const float scale = 1.0f / std::sqrt(q);
            forward *= scale;
            side *= scale;
        }
    }
    const float forwardDelta = forward - c.forward.impulse;
    c.forward.apply(motion, forwardDelta);
    // The axle takes an equal and opposite impulse at the tyre's radius, which matches the
    // axleInverse term in the forward row's effective mass.
    c.wheel->spin -= forwardDelta * desc.radius * desc.inverseWheelMass;
    c.side.apply(motion, side - c.side.impulse);
    c.forward.impulse = forward;
    c.side.impulse = side;
}

}  // namespace

void solveWheels(Body& body, btCollisionWorld& world, float dt)
{
    btRigidBody& rigid = body.rigid();
    const Motion predicted = predictedMotion(rigid, dt);
    Motion motion = predicted;
    std::vector<WheelContact> contacts;
    for (auto& wheel : body.wheels()) {
        // Motor torque adds spin before the ground is sought, so it also spins a wheel in the air.
        wheel->spin += wheel->motorTorque() * wheel->desc().inverseWheelMass * dt;
        contacts.push_back(touchGround(*wheel, body, motion, world, dt));
        wheel->touching = contacts.back().touching;
    }
    // Within each contact, friction follows the normal row, because its limits use the normal
    // impulse of this same sweep.
    for (int sweep = 0; sweep < sweeps; ++sweep) {
        for (WheelContact& c : contacts) {
            solveBrake(c, dt);
            if (c.touching) {
                solveNormal(c, motion);
                solveFriction(c, motion);
            }
        }
    }
    // Only the solver's change is added; the predicted part comes from Bullet's own integration of
    // the forces.
    rigid.setLinearVelocity(rigid.getLinearVelocity() + motion.linear - predicted.linear);
    rigid.setAngularVelocity(rigid.getAngularVelocity() + motion.angular - predicted.angular);
}

}  // namespace physics
