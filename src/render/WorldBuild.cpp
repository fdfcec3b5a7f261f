// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/WorldBuild.h"
#include <GL/gl.h>
#include "render/GlExtensions.h"
#include "render/MeshDraw.h"

namespace {

GLuint uploadBuffer(const void* data, GLsizeiptrARB bytes)
{
    GLuint buffer = 0;
    glGenBuffersARBEntry(1, &buffer);
    glBindBufferARBEntry(GL_ARRAY_BUFFER_ARB, buffer);
    glBufferDataARBEntry(GL_ARRAY_BUFFER_ARB, bytes, data, GL_STATIC_DRAW_ARB);
    return buffer;
}

}  // namespace

void computeWorldBounds(Model& world)
{
    for (Mesh& mesh : world.meshes) {
        mesh.bounds.extend(mesh.positions.data(), static_cast<std::size_t>(mesh.vertexCount));
        mesh.bounds.computeCenter();
    }
}

void buildWorldBuffers(Model& world)
{
    for (Mesh& mesh : world.meshes) {
        mesh.positionBuffer = uploadBuffer(mesh.positions.data(), GLsizeiptrARB{mesh.vertexCount} * 16);
        mesh.texCoordBuffer = uploadBuffer(mesh.texCoords.data(), GLsizeiptrARB{mesh.texCoordCount} * 8);
        mesh.normalBuffer = uploadBuffer(mesh.normals.data(), GLsizeiptrARB{mesh.vertexCount} * 16);
    }
    glBindBufferARBEntry(GL_ARRAY_BUFFER_ARB, 0);
}

namespace {

// One list of the mesh's corners at `level`.
GLuint cornersList(const Mesh& mesh, int level)
{
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    sendCorners(mesh, level);
    glEndList();
    return list;
}

// One list drawing the mesh at `level` from its arrays; the arrays must point at the mesh.
GLuint arraysList(const Mesh& mesh, int level)
{
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glDrawElements(GL_TRIANGLES, levelIndexCount(mesh, level), GL_UNSIGNED_INT, levelIndices(mesh, level));
    glEndList();
    return list;
}

}  // namespace

void buildWorldLists(const Model& world, DisplayLists& lists)
{
    // The tables are sized from the world, so a world of any size gets its lists.
    const auto count = static_cast<std::size_t>(world.count);
    lists = DisplayLists{};
    lists.levelImmediateLists.resize(count);
    lists.levelArrayLists.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Mesh& mesh = world.meshes[i];
        lists.immediateLists.push_back(cornersList(mesh, -1));
        for (int level = 0; level < static_cast<int>(mesh.levels.size()); ++level) {
            lists.levelImmediateLists[i].push_back(cornersList(mesh, level));
        }
    }
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glColor3f(1.0f, 1.0f, 1.0f);
    for (std::size_t i = 0; i < count; ++i) {
        const Mesh& mesh = world.meshes[i];
        // An untextured mesh's list takes no texture coordinates.
        if (mesh.textured) {
            glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        } else {
            glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        }
        pointArrays(mesh);
        lists.arrayLists.push_back(arraysList(mesh, -1));
        for (int level = 0; level < static_cast<int>(mesh.levels.size()); ++level) {
            lists.levelArrayLists[i].push_back(arraysList(mesh, level));
        }
    }
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}

void releaseWorldBuffers(Model& world)
{
    for (Mesh& mesh : world.meshes) {
        for (uint32_t* buffer : {&mesh.positionBuffer, &mesh.texCoordBuffer, &mesh.normalBuffer}) {
            if (*buffer != 0) glDeleteBuffersARBEntry(1, buffer);
            *buffer = 0;
        }
    }
}

void releaseWorldLists(DisplayLists& lists)
{
    for (const std::vector<GLuint>* table : {&lists.immediateLists, &lists.arrayLists}) {
        for (const GLuint list : *table) glDeleteLists(list, 1);
    }
    for (const std::vector<std::vector<GLuint>>* tables : {&lists.levelImmediateLists, &lists.levelArrayLists}) {
        for (const std::vector<GLuint>& table : *tables) {
            for (const GLuint list : table) glDeleteLists(list, 1);
        }
    }
    lists = DisplayLists{};
}
