// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>
#include <vector>
#include "platform/physics/Scene.h"
#include "platform/physics/Stream.h"
#include "platform/physics/TriangleMesh.h"

namespace physics {

// The physics engine: makes scenes and holds the collision meshes loaded from cooked streams.
class Engine {
public:
    // Collision margin of the dynamic shapes of scenes created afterwards, kept inside
    // their outline so that bodies rest on the surface, not above it.
    void setSkinWidth(float width) { skinWidth_ = width; }
    std::unique_ptr<Scene> createScene(const Vec3& gravity) const;
    // Loads a cooked mesh; null when the bytes are refused. The engine keeps the mesh.
    TriangleMesh* createTriangleMesh(Stream& in);

private:
    float skinWidth_ = 0.025f;
    std::vector<std::unique_ptr<TriangleMesh>> meshes_;
};

}  // namespace physics
