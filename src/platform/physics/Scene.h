// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>
#include <vector>
#include "platform/physics/Body.h"
#include "platform/physics/Material.h"
#include "platform/physics/Pose.h"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btDynamicsWorld;
struct btTriangleInfoMap;

namespace physics {

class TriangleMesh;

// One simulated world. A step runs at once inside startStep, in fixed substeps of 1/60 s
// (at most 8); its results are published by finishStep. Commands given in between change
// the state the next step starts from, and reads keep returning the published state.
class Scene {
public:
    Scene(const Vec3& gravity, float skinWidth);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Material 0 is the default; set it before creating the bodies that use it.
    Material& material(int index) { return materials_[size_t(index)]; }
    int createMaterial(const Material& material);

    // A static body of the mesh at the world origin; the mesh must outlive the scene.
    Body* createStaticMesh(TriangleMesh& mesh);
    // A dynamic box of the given half extents and density at `position`, unrotated.
    Body* createBox(const Vec3& position, const Vec3& halfExtents, float density);

    void startStep(float seconds);
    void finishStep();
    // Simulated seconds up to the published step.
    double time() const { return publishedTime_; }

private:
    static void beforeSubstep(btDynamicsWorld* world, float dt);
    Body* add(std::unique_ptr<Body> body);
    void gatherTouchImpulses();

    float skinWidth_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<Material> materials_{Material{}};
    std::vector<std::unique_ptr<Body>> bodies_;
    std::vector<Body*> dynamicBodies_;
    std::vector<std::unique_ptr<btTriangleInfoMap>> edgeMaps_;  // one per static mesh body
    double simulatedTime_ = 0.0;
    double publishedTime_ = 0.0;
    bool running_ = false;
};

}  // namespace physics
