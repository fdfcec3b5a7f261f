// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/WorldBuild.h"
#include <GL/gl.h>
#include "render/GlExtensions.h"
#include "render/MeshDraw.h"

namespace {

// Leaves the new buffer bound; callers unbind it once every upload is done.
GLuint uploadBuffer(const void* data, GLsizeiptrARB bytes)
{
    GLuint buffer = 0;
    glGenBuffersARBEntry(1, &buffer);
    glBindBufferARBEntry(GL_ARRAY_BUFFER_ARB, buffer);
    // Static draw: the data is uploaded once and drawn many times.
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
        // 16 bytes per vertex is four floats, matching the 16-byte stride of the position and
        // normal pointers in the buffer draw path. Texture coordinates are two floats, or 8 bytes.
        mesh.positionBuffer = uploadBuffer(mesh.positions.data(), GLsizeiptrARB{mesh.vertexCount} * 16);
        mesh.texCoordBuffer = uploadBuffer(mesh.texCoords.data(), GLsizeiptrARB{mesh.texCoordCount} * 8);
        mesh.normalBuffer = uploadBuffer(mesh.normals.data(), GLsizeiptrARB{mesh.vertexCount} * 16);
    }
    // While a buffer stays bound, later gl*Pointer calls would take their pointers as offsets into
    // it rather than as client memory.
    glBindBufferARBEntry(GL_ARRAY_BUFFER_ARB, 0);
}

void buildWorldLists(const Model& world, DisplayLists& lists)
{
    // The tables are sized from the world, so a world of any size gets its lists.
    const auto count = static_cast<std::size_t>(world.count);
    lists.immediateLists.resize(count);
    lists.arrayLists.resize(count);
    // glGenLists returns the first name of a consecutive block. An empty world asks for none and
    // keeps base 0.
    const GLuint immediateBase = count > 0 ? glGenLists(static_cast<GLsizei>(count)) : 0;
    const GLuint arrayBase = count > 0 ? glGenLists(static_cast<GLsizei>(count)) : 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Mesh i's list in each table is base + i, which releaseWorldLists relies on to delete
        // each table as one block.
        lists.immediateLists[i] = immediateBase + static_cast<GLuint>(i);
        lists.arrayLists[i] = arrayBase + static_cast<GLuint>(i);
    }
    for (std::size_t i = 0; i < count; ++i) {
        glNewList(lists.immediateLists[i], GL_COMPILE);
        sendCorners(world.meshes[i]);
        glEndList();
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
        // A compiled glDrawElements reads the client arrays at compile time and copies their data
        // into the list. The pointers and the texture-coordinate enable must therefore be set
        // before glNewList, and the list keeps no link to the mesh's memory.
        pointArrays(mesh);
        glNewList(lists.arrayLists[i], GL_COMPILE);
        glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, mesh.indices.data());
        glEndList();
    }
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}

void releaseWorldBuffers(Model& world)
{
    for (Mesh& mesh : world.meshes) {
        // Each name is zeroed after deletion, so releasing twice, or releasing a world that was
        // never built, deletes nothing.
        for (uint32_t* buffer : {&mesh.positionBuffer, &mesh.texCoordBuffer, &mesh.normalBuffer}) {
            if (*buffer != 0) glDeleteBuffersARBEntry(1, buffer);
            *buffer = 0;
        }
    }
}

void releaseWorldLists(DisplayLists& lists)
{
    // Each table was made as one block of consecutive lists.
    for (std::vector<GLuint>* table : {&lists.immediateLists, &lists.arrayLists}) {
        if (!table->empty()) glDeleteLists(table->front(), static_cast<GLsizei>(table->size()));
        // Cleared, so a second release finds the table empty and deletes nothing.
        table->clear();
    }
}
