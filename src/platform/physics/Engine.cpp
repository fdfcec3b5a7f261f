// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/physics/Engine.h"

namespace physics {

std::unique_ptr<Scene> Engine::createScene(const Vec3& gravity) const
{
    // The scene copies the skin width now; a later setSkinWidth reaches only scenes created after
    // it.
    return std::make_unique<Scene>(gravity, skinWidth_);
}

TriangleMesh* Engine::createTriangleMesh(Stream& in)
{
    std::unique_ptr<TriangleMesh> mesh = TriangleMesh::read(in);
    if (!mesh) {
        return nullptr;
    }
    // The engine owns each loaded mesh; the pointer returned stays valid as long as the engine.
    meshes_.push_back(std::move(mesh));
    return meshes_.back().get();
}

}  // namespace physics
