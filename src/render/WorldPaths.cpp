#include <GL/gl.h>
#include "app/Game.h"
#include "app/StartUp.h"
#include "content/Model.h"
#include "content/TextureTable.h"
#include "render/MeshDraw.h"

namespace {

// The steps every world path shares for each mesh in model order: skip it when culled or
// water, bind its texture, then let `drawMesh` (mesh, index) draw it. Returns the number drawn.
template <class DrawMesh>
int drawWorldMeshes(const Game& g, bool arrays, DrawMesh drawMesh)
{
    TextureBinder binder(arrays);
    int drawn = 0;
    for (int32_t i = 0; i < g.worldModel->count; ++i) {
        const Mesh& mesh = g.worldModel->meshes[i];
        if (g.frustumCulling && !g.lensFlare.sphereInFrustum(mesh.bounds.center, mesh.bounds.largestExtent)) {
            continue;
        }
        if (isWater(mesh, *g.textureTable)) {
            continue;
        }
        binder.bind(mesh, *g.textureTable);
        drawMesh(mesh, i);
        ++drawn;
    }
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

void Game::drawWorldImmediate()
{
    glColor3f(1.0f, 1.0f, 1.0f);
    worldMeshesDrawn = drawWorldMeshes(*this, false, [this](const Mesh& mesh, int32_t i) {
        setMaterial(mesh);
        drawImmediate(mesh, displayListsOn, displayListsOn ? displayLists.immediateLists[i] : 0);
    });
    glFlush();
}

void Game::drawWorldVertexArrays()
{
    enableArrays();
    glColor3f(1.0f, 1.0f, 1.0f);
    worldMeshesDrawn = drawWorldMeshes(*this, true, [this](const Mesh& mesh, int32_t i) {
        drawArrays(mesh, displayListsOn, displayListsOn ? displayLists.arrayLists[i] : 0);
    });
    disableArrays();
}

void Game::drawWorldBufferObjects()
{
    worldMeshesDrawn = 0;
    if (!vboSupported) {
        return;
    }
    enableArrays();
    worldMeshesDrawn = drawWorldMeshes(*this, true, [](const Mesh& mesh, int32_t) {
        setMaterial(mesh);
        drawFromBuffers(mesh);
    });
    glBindBufferARBEntry(GL_ARRAY_BUFFER_ARB, 0);
    disableArrays();
}

void Game::drawFlags()
{
    enableArrays();
    glColor3f(1.0f, 1.0f, 1.0f);
    // A course too short to hold a checkpoint gets no flag there.
    if (checkpoints.count > 1) {
        const Vector4& start = checkpoints.boxes[1].min;
        glPushMatrix();
        glTranslatef(start.x + 27.0f, start.y + 16.0f, start.z + 22.0f);
        glRotatef(90.0f, 0.0f, 1.0f, 0.0f);
        drawFlagModel(*startFlagModel, *textureTable);
        glPopMatrix();
    }
    if (checkpoints.count > 0) {
        const Vector4& finish = checkpoints.boxes[checkpoints.count - 1].min;
        glPushMatrix();
        glTranslatef(finish.x + 21.0f, finish.y + 16.0f, finish.z + 15.0f);
        glScalef(1.5f, 1.0f, 1.0f);
        glRotatef(-30.0f, 0.0f, 1.0f, 0.0f);
        drawFlagModel(*finishFlagModel, *textureTable);
        glPopMatrix();
    }
    disableArrays();
}
