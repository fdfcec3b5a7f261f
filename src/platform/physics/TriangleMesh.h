// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <memory>
#include <vector>
#include "platform/physics/Stream.h"

class btTriangleIndexVertexArray;
class btOptimizedBvh;

namespace physics {

// A cooked collision mesh loaded back from a stream: points, triangles and the
// collision tree, shared by every static actor made from it.
class TriangleMesh {
public:
    // Reads a mesh written by cookTriangleMesh; null when the bytes are not a cooked mesh
    // or name a vertex that does not exist.
    static std::unique_ptr<TriangleMesh> read(Stream& in);
    ~TriangleMesh();

    btTriangleIndexVertexArray& arrays() { return *arrays_; }
    btOptimizedBvh* tree() { return tree_; }
    uint32_t triangleCount() const { return uint32_t(indices_.size() / 3); }

private:
    TriangleMesh() = default;
    bool readGeometry(Stream& in);
    bool readTree(Stream& in);

    std::vector<float> points_;
    std::vector<int32_t> indices_;
    std::unique_ptr<btTriangleIndexVertexArray> arrays_;
    void* treeBlock_ = nullptr;  // the tree lives inside this block
    btOptimizedBvh* tree_ = nullptr;
};

}  // namespace physics
