// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/physics/Body.h"
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include "platform/physics/BulletMath.h"

namespace physics {

// A rigid body of mass 0 is static; no motion state is given, so the engine works on the body's
// world transform directly. shape_ is declared before rigid_, so shape_.get() is already set here.
Body::Body(std::unique_ptr<btCollisionShape> shape)
    : shape_(std::move(shape)),
      rigid_(std::make_unique<btRigidBody>(0.0f, nullptr, shape_.get()))
{
    // The scene maps the engine's collision objects back to their Body through this pointer when
    // it sums contact impulses.
    rigid_->setUserPointer(this);
    // Fills the published state, so reads made before the first step return the initial pose and
    // zero motion.
    publish();
}

Body::Body(std::unique_ptr<btCompoundShape> shape, std::unique_ptr<btCollisionShape> child, float mass)
    : shape_(std::move(shape)), child_(std::move(child))
{
    btVector3 inertia;
    // The inertia is that of the child alone about its own centre, which is where the compound
    // places the centre of mass.
    child_->calculateLocalInertia(mass, inertia);
    rigid_ = std::make_unique<btRigidBody>(mass, nullptr, shape_.get(), inertia);
    rigid_->setUserPointer(this);
    publish();
}

Body::~Body() = default;

btTransform Body::actorTransform(const btTransform& centre) const
{
    // The centre of mass sits at massOffset_ in the actor frame, so the actor pose is the centre
    // moved back by the offset: an unrotated centre at (0, 1, 0) with offset (0, 0.5, 0) gives the
    // actor at (0, 0.5, 0).
    return centre * btTransform(btMatrix3x3::getIdentity(), -toBullet(massOffset_));
}

void Body::setCentreTransform(const btTransform& actorPose)
{
    // The inverse of actorTransform: the engine only knows the centre-of-mass transform.
    rigid_->setWorldTransform(actorPose * btTransform(btMatrix3x3::getIdentity(), toBullet(massOffset_)));
    // The world inertia follows the new rotation: the next step's solvers read it before the
    // engine would update it at the step's end.
    rigid_->updateInertiaTensor();
    // Published at once, so pose() shows the change before the next step runs.
    publishedCentre_ = rigid_->getWorldTransform();
}

void Body::setPosition(const Vec3& position)
{
    // Starts from the live transform rather than the published one, so a rotation set earlier in
    // the same frame is kept.
    btTransform actor = actorTransform(rigid_->getWorldTransform());
    actor.setOrigin(toBullet(position));
    setCentreTransform(actor);
}

void Body::setOrientation(const Mat3& rotation)
{
    btTransform actor = actorTransform(rigid_->getWorldTransform());
    actor.setBasis(toBullet(rotation));
    setCentreTransform(actor);
}

void Body::setOrientation(const Quat& rotation)
{
    btTransform actor = actorTransform(rigid_->getWorldTransform());
    actor.setRotation(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w));
    setCentreTransform(actor);
}

void Body::setPose(const Pose& pose)
{
    // Builds the transform from the pose alone; nothing of the old pose is read.
    setCentreTransform(btTransform(toBullet(pose.rotation), toBullet(pose.position)));
}

void Body::setLinearVelocity(const Vec3& velocity)
{
    rigid_->setLinearVelocity(toBullet(velocity));
    publishedLinear_ = rigid_->getLinearVelocity();
}

void Body::setLinearMomentum(const Vec3& momentum)
{
    // Velocity is momentum times the inverse mass; a static body has inverse mass 0 and gets zero
    // velocity.
    setLinearVelocity(fromBullet(toBullet(momentum) * rigid_->getInvMass()));
}

void Body::setMassOffset(const Vec3& offset)
{
    // The actor pose is captured under the old offset and restored under the new one, so the body
    // frame stays and only the centre of mass moves.
    const btTransform actor = actorTransform(rigid_->getWorldTransform());
    massOffset_ = offset;
    if (child_) {
        // Only a dynamic body has a child; shifting the child by minus the offset keeps the shape
        // where it was in the actor frame while the compound's origin follows the centre of mass.
        static_cast<btCompoundShape*>(shape_.get())
            ->updateChildTransform(0, btTransform(btMatrix3x3::getIdentity(), -toBullet(offset)));
    }
    setCentreTransform(actor);
}

void Body::addForceAtLocalPoint(const Vec3& force, const Vec3& point)
{
    // The lever arm runs from the centre of mass to the point, turned from body axes into world
    // axes by the current rotation.
    const btVector3 arm = rigid_->getWorldTransform().getBasis() * (toBullet(point) - toBullet(massOffset_));
    rigid_->applyForce(toBullet(force), arm);
}

void Body::sleep()
{
    rigid_->setLinearVelocity(btVector3(0, 0, 0));
    rigid_->setAngularVelocity(btVector3(0, 0, 0));
    rigid_->clearForces();
    // The published velocities are zeroed too; the published pose is left as it was.
    publishedLinear_ = publishedAngular_ = btVector3(0, 0, 0);
}

Wheel* Body::addWheel(const WheelDesc& desc)
{
    // The body owns its wheels; the pointer returned stays valid while the body lives, since
    // growing the vector moves only the owning pointers.
    wheels_.push_back(std::make_unique<Wheel>(*this, desc));
    return wheels_.back().get();
}

Pose Body::pose() const
{
    return fromBullet(actorTransform(publishedCentre_));
}

Vec3 Body::linearVelocity() const
{
    return fromBullet(publishedLinear_);
}

Vec3 Body::angularVelocity() const
{
    return fromBullet(publishedAngular_);
}

float Body::mass() const
{
    const float inverse = rigid_->getInvMass();
    // A static body has inverse mass 0 and reports mass 0 rather than dividing by zero.
    return inverse == 0.0f ? 0.0f : 1.0f / inverse;
}

void Body::publish()
{
    // Copies the live engine state and the scene's summed impulse into the values every read
    // returns, then has each wheel publish its own.
    publishedCentre_ = rigid_->getWorldTransform();
    publishedLinear_ = rigid_->getLinearVelocity();
    publishedAngular_ = rigid_->getAngularVelocity();
    publishedContactImpulse_ = touchImpulse;
    for (auto& wheel : wheels_) {
        wheel->publish();
    }
}

}  // namespace physics
