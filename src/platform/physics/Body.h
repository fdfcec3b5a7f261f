// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <LinearMath/btTransform.h>
#include <memory>
#include <vector>
#include "platform/physics/Pose.h"
#include "platform/physics/Wheel.h"

class btRigidBody;
class btCollisionShape;
class btCompoundShape;

namespace physics {

// A rigid actor: a static mesh or a dynamic body. The body frame is the actor's own; the
// centre of mass may sit at an offset from it. Changes take effect at once on the state
// the next step starts from; reads return the state published when the last step finished
// (or by the latest change).
class Body {
public:
    // A static body of `shape` at the world origin.
    explicit Body(std::unique_ptr<btCollisionShape> shape);
    // A dynamic body of `mass` whose compound `shape` holds `child` at the centre of mass.
    Body(std::unique_ptr<btCompoundShape> shape, std::unique_ptr<btCollisionShape> child, float mass);
    ~Body();
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    void setPosition(const Vec3& position);
    void setOrientation(const Mat3& rotation);
    void setOrientation(const Quat& rotation);
    // Position and rotation at once: the result is the pose itself, whatever the pose before.
    void setPose(const Pose& pose);
    void setLinearVelocity(const Vec3& velocity);
    void setLinearMomentum(const Vec3& momentum);
    // Moves the centre of mass to `offset` in the body frame; the body frame stays put.
    void setMassOffset(const Vec3& offset);
    // A force in world axes at a point in the body frame, acting during the next step.
    void addForceAtLocalPoint(const Vec3& force, const Vec3& point);
    // Stops all motion and drops the forces gathered for the next step.
    void sleep();
    Wheel* addWheel(const WheelDesc& desc);

    Pose pose() const;
    Vec3 massCenterLocal() const { return massOffset_; }
    Vec3 linearVelocity() const;
    Vec3 angularVelocity() const;
    float mass() const;

    // The impulse the body's own shape took from touching other bodies in the last substep of
    // the published step (its wheels' ground contacts not counted); 0 when it touched nothing.
    float contactImpulse() const { return publishedContactImpulse_; }

    btRigidBody& rigid() { return *rigid_; }
    std::vector<std::unique_ptr<Wheel>>& wheels() { return wheels_; }
    // Set by the scene after each step, published with the rest.
    float touchImpulse = 0.0f;
    void publish();

private:
    void setCentreTransform(const btTransform& actorPose);
    btTransform actorTransform(const btTransform& centre) const;

    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionShape> child_;  // the dynamic body's part, held in shape_
    std::unique_ptr<btRigidBody> rigid_;
    Vec3 massOffset_;
    btTransform publishedCentre_;
    btVector3 publishedLinear_;
    btVector3 publishedAngular_;
    float publishedContactImpulse_ = 0.0f;
    std::vector<std::unique_ptr<Wheel>> wheels_;
};

}  // namespace physics
