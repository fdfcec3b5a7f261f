// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <memory>
#include <vector>
#include "content/Mesh.h"
#include "math/Vector4.h"
#include "platform/physics/Engine.h"

// Everything physical in the game: the engine, the one scene, the static collision of the
// track and the car's chassis with its four wheels. Units are the world's own.
class PhysicsWorld {
public:
    // Builds the scene, cooks `track` as the track's collision and puts the car at x, y, z
    // of `start`, heading along world -x.
    PhysicsWorld(const Mesh& track, const Vector4& start);
    ~PhysicsWorld();

    // Adds one more static collision mesh; a refused mesh gets no collision.
    void cookStaticMesh(const Mesh& mesh);
    // Everything as the constructor and the meshes cooked since left it: a new scene with the
    // same meshes added in the same order (the track, a new car at the start, the meshes
    // cooked later). Nothing of the old scene's motion, contacts or caches is left, so what
    // follows runs as after a fresh start.
    void restart();
    // Runs one step of `seconds` at once; its poses and axle speeds are read after finishStep,
    // and commands given before then act in the step after it.
    void startStep(float seconds);
    void finishStep();
    void release();
    // front-left, front-right, rear-left, rear-right
    std::array<physics::Wheel*, 4> wheels() const
    {
        return {frontLeftWheel, frontRightWheel, rearLeftWheel, rearRightWheel};
    }

    std::unique_ptr<physics::Engine> sdk;
    std::unique_ptr<physics::Scene> scene;
    physics::Vec3 gravity;
    physics::Body* trackActor = nullptr;  // null when the track mesh was refused
    physics::Body* chassis = nullptr;
    std::unique_ptr<Mesh> trackMesh;
    physics::Wheel* frontLeftWheel = nullptr;
    physics::Wheel* frontRightWheel = nullptr;
    physics::Wheel* rearLeftWheel = nullptr;
    physics::Wheel* rearRightWheel = nullptr;
    physics::Vec3 startPosition;
    float startHeading = -90.0f;
    int wheelMaterial = -1;  // made by the first wheel

private:
    physics::TriangleMesh* trackShape_ = nullptr;     // the track's cooked collision, null when refused
    std::vector<physics::TriangleMesh*> wallShapes_;  // the meshes cooked after it, in order
};
