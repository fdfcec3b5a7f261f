// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/WorldPaths.h"
#include <GL/gl.h>
#include <algorithm>
#include <utility>
#include <vector>
#include "render/GlExtensions.h"
#include "render/MeshDraw.h"
#include "render/OcclusionTest.h"

namespace {

bool inside(const BoundingBox& box, const Vector4& point)
{
    return point.x >= box.min.x && point.x <= box.max.x && point.y >= box.min.y && point.y <= box.max.y &&
           point.z >= box.min.z && point.z <= box.max.z;
}

// The meshes to draw, nearest first: not culled, not water, each with how near the eye the
// nearest side of its box could be, in that order (ties in model order).
std::vector<std::pair<float, int32_t>> drawOrder(const WorldView& view)
{
    std::vector<std::pair<float, int32_t>> nearness;
    nearness.reserve(view.world.meshes.size());
    for (int32_t i = 0; i < view.world.count; ++i) {
        const Mesh& mesh = view.world.meshes[i];
        if (view.culling != nullptr && !view.culling->sphereInFrustum(mesh.bounds.center, mesh.bounds.largestExtent)) {
            continue;
        }
        if (isWater(mesh, view.textures)) {
            continue;
        }
        // A box round the eye is as near as can be: its faces all turn away from the eye, so
        // the occlusion test would never see it (a long road winding round the eye).
        const float far = (mesh.bounds.center - view.eye).length() - mesh.bounds.largestExtent / 2.0f;
        nearness.emplace_back(inside(mesh.bounds, view.eye) ? std::min(far, 0.0f) : far, i);
    }
    std::sort(nearness.begin(), nearness.end());
    return nearness;
}

// Meshes nearer than this are drawn first and hide, with the occlusion test, what lies
// behind them farther off.
constexpr float nearBand = 300.0f;

// A mesh with fewer triangles costs less to draw than to test.
constexpr int32_t fewestTestedIndices = 3 * 64;

// The test waits for the GL in the middle of the frame and fills the far boxes' faces: it pays
// only when the far meshes hold many triangles (a view down the length of the valley), not
// for the few tens of thousands of an ordinary view.
constexpr long fewestTestedTriangles = 60000;

long trianglesIn(const Model& world, const std::vector<int32_t>& meshes)
{
    long triangles = 0;
    for (const int32_t i : meshes) triangles += world.meshes[i].indexCount / 3;
    return triangles;
}

// The far meshes that may show past what is drawn, in their order: the small ones untested,
// the others when their box shows.
std::vector<int32_t> mayShow(const Model& world, const std::vector<int32_t>& far)
{
    std::vector<const BoundingBox*> boxes;
    for (const int32_t i : far) {
        if (world.meshes[i].indexCount >= fewestTestedIndices) boxes.push_back(&world.meshes[i].bounds);
    }
    const std::vector<bool> shows = boxesShow(boxes);
    std::vector<int32_t> shown;
    std::size_t tested = 0;
    for (const int32_t i : far) {
        if (world.meshes[i].indexCount < fewestTestedIndices || shows[tested++]) shown.push_back(i);
    }
    return shown;
}

// The steps every world path shares for each mesh in drawing order: bind its texture, then
// let `drawMesh` (mesh, index) draw it. Returns the number drawn.
template <class DrawMesh>
int drawWorldMeshes(const WorldView& view, bool arrays, DrawMesh drawMesh)
{
    TextureBinder binder(arrays);
    const auto draw = [&](int32_t i) {
        binder.bind(view.world.meshes[i], view.textures);
        drawMesh(view.world.meshes[i], i);
    };
    const bool testing = view.occlusionTest && view.culling != nullptr;
    int drawn = 0;
    std::vector<int32_t> far;
    for (const auto& [nearness, i] : drawOrder(view)) {
        if (testing && nearness >= nearBand) {
            far.push_back(i);
        } else {
            draw(i);
            ++drawn;
        }
    }
    const bool worthIt = testing && trianglesIn(view.world, far) >= fewestTestedTriangles;
    for (const int32_t i : worthIt ? mayShow(view.world, far) : far) {
        draw(i);
        ++drawn;
    }
    leaveNeutralLighting();
    return drawn;
}

void enableArrays()
{
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
}

void disableArrays()
{
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}

void drawFromBuffers(const Mesh& mesh)
{
    glBindBufferARBEntry(GL_ARRAY_BUFFER_ARB, mesh.positionBuffer);
    glVertexPointer(4, GL_FLOAT, 16, nullptr);
    if (mesh.textured) {
        glBindBufferARBEntry(GL_ARRAY_BUFFER_ARB, mesh.texCoordBuffer);
        glTexCoordPointer(2, GL_FLOAT, 8, nullptr);
    }
    glBindBufferARBEntry(GL_ARRAY_BUFFER_ARB, mesh.normalBuffer);
    glNormalPointer(GL_FLOAT, 16, nullptr);
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, mesh.indices.data());
}

// One flag model drawn with vertex arrays; slots without geometry are skipped.
void drawFlagModel(const Model& flag, const TextureTable& textures)
{
    TextureBinder binder(true);
    for (const Mesh& mesh : flag.meshes) {
        if (mesh.indexCount == 0) {
            continue;
        }
        binder.bind(mesh, textures);
        drawArrays(mesh, false, 0);
    }
}

}  // namespace

int drawWorldImmediate(const WorldView& view)
{
    glColor3f(1.0f, 1.0f, 1.0f);
    const int drawn = drawWorldMeshes(view, false, [&view](const Mesh& mesh, int32_t i) {
        setMaterial(mesh);
        drawImmediate(mesh, view.lists != nullptr, view.lists != nullptr ? view.lists->immediateLists[i] : 0);
    });
    glFlush();
    return drawn;
}

int drawWorldVertexArrays(const WorldView& view)
{
    enableArrays();
    glColor3f(1.0f, 1.0f, 1.0f);
    const int drawn = drawWorldMeshes(view, true, [&view](const Mesh& mesh, int32_t i) {
        drawArrays(mesh, view.lists != nullptr, view.lists != nullptr ? view.lists->arrayLists[i] : 0);
    });
    disableArrays();
    return drawn;
}

int drawWorldBufferObjects(const WorldView& view)
{
    enableArrays();
    const int drawn = drawWorldMeshes(view, true, [](const Mesh& mesh, int32_t) {
        setMaterial(mesh);
        drawFromBuffers(mesh);
    });
    glBindBufferARBEntry(GL_ARRAY_BUFFER_ARB, 0);
    disableArrays();
    return drawn;
}

void drawFlags(const CheckpointList& course, const Model& startFlag, const Model& finishFlag,
               const TextureTable& textures)
{
    enableArrays();
    glColor3f(1.0f, 1.0f, 1.0f);
    // A course too short to hold a checkpoint gets no flag there.
    if (course.count > 1) {
        const Vector4& start = course.boxes[1].min;
        glPushMatrix();
        glTranslatef(start.x + 27.0f, start.y + 16.0f, start.z + 22.0f);
        glRotatef(90.0f, 0.0f, 1.0f, 0.0f);
        drawFlagModel(startFlag, textures);
        glPopMatrix();
    }
    if (course.count > 0) {
        const Vector4& finish = course.boxes[course.count - 1].min;
        glPushMatrix();
        glTranslatef(finish.x + 21.0f, finish.y + 16.0f, finish.z + 15.0f);
        glScalef(1.5f, 1.0f, 1.0f);
        glRotatef(-30.0f, 0.0f, 1.0f, 0.0f);
        drawFlagModel(finishFlag, textures);
        glPopMatrix();
    }
    disableArrays();
}
