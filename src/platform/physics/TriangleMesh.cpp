// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/physics/TriangleMesh.h"
#include <BulletCollision/CollisionShapes/btOptimizedBvh.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include "platform/physics/CookedFormat.h"
#include "platform/physics/Memory.h"

namespace physics {

std::unique_ptr<TriangleMesh> TriangleMesh::read(Stream& in)
{
    // The constructor is private, so only this function builds meshes; returning null here
    // destroys the partly read mesh, and the destructor frees any tree block already allocated.
    std::unique_ptr<TriangleMesh> mesh(new TriangleMesh());
    // Geometry is read before the tree because that is their order in the stream; when the
    // geometry fails, the tree is never read.
    if (!mesh->readGeometry(in) || !mesh->readTree(in)) {
        return nullptr;
    }
    return mesh;
}

TriangleMesh::~TriangleMesh()
{
    freeMemory(treeBlock_);
}

bool TriangleMesh::readGeometry(Stream& in)
{
    if (in.readDword() != cookedMeshTag) {
        return false;
    }
    const uint32_t vertexCount = in.readDword();
    const uint32_t triangleCount = in.readDword();
    // The count is widened to size_t before multiplying by three, so a large vertex count is not
    // wrapped in 32 bits before the resize.
    points_.resize(size_t(vertexCount) * 3);
    in.readBuffer(points_.data(), uint32_t(points_.size() * sizeof(float)));
    indices_.resize(size_t(triangleCount) * 3);
    in.readBuffer(indices_.data(), uint32_t(indices_.size() * sizeof(int32_t)));
    // Every index is checked against the vertex count before Bullet sees the arrays; a single
    // out-of-range or negative index rejects the whole mesh.
    for (const int32_t index : indices_) {
        if (index < 0 || uint32_t(index) >= vertexCount) {
            return false;
        }
    }
    // The index/vertex array points at the two vectors' storage, so points_ and indices_ must not
    // be resized after this.
    arrays_ = std::make_unique<btTriangleIndexVertexArray>(int(triangleCount), indices_.data(), 3 * sizeof(int32_t),
                                                           int(vertexCount), points_.data(), 3 * sizeof(float));
    // A mesh with no triangles counts as a failure, even when its bytes were well formed.
    return triangleCount > 0;
}

bool TriangleMesh::readTree(Stream& in)
{
    const uint32_t size = in.readDword();
    // The block stays allocated after deserialising because the tree is built inside it; the
    // destructor frees it.
    treeBlock_ = allocateMemory(size);
    in.readBuffer(treeBlock_, size);
    tree_ = btOptimizedBvh::deSerializeInPlace(treeBlock_, size, false);
    return tree_ != nullptr;
}

}  // namespace physics
