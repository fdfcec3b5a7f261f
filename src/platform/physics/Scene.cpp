// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/physics/Scene.h"
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>
#include "platform/physics/BulletMath.h"
#include "platform/physics/InternalEdges.h"
#include "platform/physics/TriangleMesh.h"
#include "platform/physics/WheelSolver.h"

namespace physics {

namespace {

// Each step is cut into substeps of 1/60 s, at most maxSubsteps of them per call, so one call
// simulates up to 8/60 s.
constexpr float substep = 1.0f / 60.0f;
constexpr int maxSubsteps = 8;

// Two touching shapes use the mean of their values.
btScalar averageOf(const btCollisionObject* a, const btCollisionObject* b)
{
    // Friction 0.8 against 0.4 gives 0.6.
    return (a->getFriction() + b->getFriction()) * 0.5f;
}

btScalar averageRestitution(const btCollisionObject* a, const btCollisionObject* b)
{
    return (a->getRestitution() + b->getRestitution()) * 0.5f;
}

}  // namespace

Scene::Scene(const Vec3& gravity, float skinWidth)
    : skinWidth_(skinWidth),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get()))
{
    // These callbacks are engine-wide globals, so the mean applies to every world in the process.
    gCalculateCombinedFrictionCallback = averageOf;
    gCalculateCombinedRestitutionCallback = averageRestitution;
    world_->setGravity(toBullet(gravity));
    // Registered as a pre-tick with the scene as user info, so the wheels are solved before every
    // substep.
    world_->setInternalTickCallback(beforeSubstep, this, true);
}

Scene::~Scene()
{
    // Bodies are destroyed before the world, since members go in reverse order of declaration;
    // removing them first keeps the world from holding them after they are gone.
    for (auto& body : bodies_) {
        world_->removeRigidBody(&body->rigid());
    }
}

int Scene::createMaterial(const Material& material)
{
    // Materials are never removed, so each returned index stays valid.
    materials_.push_back(material);
    return int(materials_.size()) - 1;
}

Body* Scene::add(std::unique_ptr<Body> body)
{
    btRigidBody& rigid = body->rigid();
    // Every body takes material 0's friction and restitution when added; later changes to material
    // 0 do not reach bodies already added.
    rigid.setFriction(materials_[0].dynamicFriction);
    rigid.setRestitution(materials_[0].restitution);
    world_->addRigidBody(&rigid);
    bodies_.push_back(std::move(body));
    return bodies_.back().get();
}

Body* Scene::createStaticMesh(TriangleMesh& mesh)
{
    // Quantized bounds on, tree building off: the tree comes ready-made from the cooked mesh.
    auto shape = std::make_unique<btBvhTriangleMeshShape>(&mesh.arrays(), true, false);
    shape->setOptimizedBvh(mesh.tree());
    btBvhTriangleMeshShape& meshShape = *shape;
    Body* body = add(std::make_unique<Body>(std::move(shape)));
    // The edge map is kept for the scene's life, since it must outlive the shape.
    edgeMaps_.push_back(smoothInternalEdges(meshShape, body->rigid()));
    return body;
}

Body* Scene::createBox(const Vec3& position, const Vec3& halfExtents, float density)
{
    auto box = std::make_unique<btBoxShape>(toBullet(halfExtents));
    box->setMargin(skinWidth_);
    auto compound = std::make_unique<btCompoundShape>();
    compound->addChildShape(btTransform::getIdentity(), box.get());
    // Mass is density times volume, and the volume is 8 times the product of the half extents:
    // half extents 1, 0.5 and 2 at density 100 give 800.
    const float mass = density * 8.0f * halfExtents.x * halfExtents.y * halfExtents.z;
    auto body = std::make_unique<Body>(std::move(compound), std::move(box), mass);
    btRigidBody& rigid = body->rigid();
    // Never put to rest by the engine, so the box stays simulated even when still.
    rigid.setActivationState(DISABLE_DEACTIVATION);
    // Continuous collision starts once a substep moves the box more than 0.5, sweeping a sphere of
    // radius 0.5.
    rigid.setCcdMotionThreshold(0.5f);
    rigid.setCcdSweptSphereRadius(0.5f);
    // Set after construction, so the box starts unrotated at the given place.
    body->setPosition(position);
    // The scene owns the body once it is added; this list only points at it.
    dynamicBodies_.push_back(body.get());
    return add(std::move(body));
}

void Scene::beforeSubstep(btDynamicsWorld* world, float dt)
{
    // The world's user info is the scene passed at registration.
    Scene* scene = static_cast<Scene*>(world->getWorldUserInfo());
    for (Body* body : scene->dynamicBodies_) {
        solveWheels(*body, *world, dt);
    }
}

// Sums what each dynamic body's contacts took in the last substep; only read, never changed.
void Scene::gatherTouchImpulses()
{
    // Cleared first, since every manifold adds to both of its bodies.
    for (Body* body : dynamicBodies_) body->touchImpulse = 0.0f;
    for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
        float sum = 0.0f;
        // Sums the impulses applied at all contact points of the pair, and credits the sum to each
        // of the two objects.
        for (int p = 0; p < manifold->getNumContacts(); ++p) sum += manifold->getContactPoint(p).getAppliedImpulse();
        for (const btCollisionObject* object : {manifold->getBody0(), manifold->getBody1()}) {
            auto* body = static_cast<Body*>(object->getUserPointer());
            // Static objects and objects without a Body are skipped.
            if (body != nullptr && !object->isStaticObject()) body->touchImpulse += sum;
        }
    }
}

void Scene::startStep(float seconds)
{
    // Publishes a step still unpublished, so none of its results is lost.
    finishStep();
    world_->stepSimulation(seconds, maxSubsteps, substep);
    gatherTouchImpulses();
    // Counts the seconds asked for, whatever the substeps covered.
    simulatedTime_ += seconds;
    running_ = true;
}

void Scene::finishStep()
{
    // Nothing to publish unless a step was started since the last publish.
    if (!running_) {
        return;
    }
    for (Body* body : dynamicBodies_) {
        // Only dynamic bodies are published here; static ones keep the state they published when
        // built.
        body->publish();
    }
    publishedTime_ = simulatedTime_;
    running_ = false;
}

}  // namespace physics
