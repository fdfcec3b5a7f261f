// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/CookMesh.h"
#include <algorithm>
#include "physics/MemoryReadBuffer.h"
#include "physics/MemoryWriteBuffer.h"

physics::TriangleMeshDesc meshDesc(const Mesh& mesh)
{
    // Negative counts become 0, and vertexCount is capped at four floats per vertex: a count of
    // 100 with 360 floats gives 90.
    const size_t vertices = std::min<size_t>(size_t(std::max(mesh.vertexCount, 0)), mesh.positions.size() / 4);
    const size_t indices = std::min<size_t>(size_t(std::max(mesh.indexCount, 0)), mesh.indices.size());
    physics::TriangleMeshDesc desc;
    desc.vertexCount = uint32_t(vertices);
    // Leftover indices are dropped, so 10 indices make 3 triangles.
    desc.triangleCount = uint32_t(indices / 3);
    // The description points into the mesh's own arrays, so the mesh must stay alive and unchanged
    // until cooking ends.
    desc.points = mesh.positions.data();
    desc.pointStride = 4 * sizeof(float);
    desc.triangles = mesh.indices.data();
    desc.triangleStride = 3 * sizeof(int32_t);
    return desc;
}

physics::TriangleMesh* cookMesh(physics::Engine& engine, const Mesh& mesh)
{
    MemoryWriteBuffer cooked;
    // Cooking writes to a memory buffer, not a file; failure returns null before anything is
    // created.
    if (!physics::cookTriangleMesh(meshDesc(mesh), cooked)) {
        return nullptr;
    }
    MemoryReadBuffer reader(cooked.bytes);
    return engine.createTriangleMesh(reader);
}

physics::Body* cookMeshActor(physics::Engine& engine, physics::Scene& scene, const Mesh& mesh)
{
    physics::TriangleMesh* loaded = cookMesh(engine, mesh);
    // A refused mesh gives null here too, and no body is added.
    return loaded ? scene.createStaticMesh(*loaded) : nullptr;
}
