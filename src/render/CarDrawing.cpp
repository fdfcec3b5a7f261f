// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/CarDrawing.h"
#include <GL/gl.h>
#include <string>

namespace {

// Divided into below to turn radians into the degrees glRotatef expects.
constexpr float radiansPerDegree = 0.017453292f;

// Places mesh `index` relative to its part: wheels are moved to their hubs, turned to face
// sideways, steered (front pair) and spun; the body is moved onto the chassis.
void placeMesh(int index, const float spin[4], float steer)
{
    // Rows are wheels 0 to 3; the first two are the steered pair.
    static const float wheelOffsets[4][3] = {
        {-0.1f, -2.9f, -0.7f}, {0.1f, -2.9f, -0.7f}, {-0.1f, -2.9f, 0.5f}, {0.1f, -2.9f, 0.5f}};
    // Mesh 0 and any mesh past 4 are body meshes and take the chassis offset.
    if (index < 1 || index > 4) {
        glTranslatef(0.0f, -0.45f, -0.5f);
        glRotatef(-90.0f, 0.0f, 1.0f, 0.0f);
        return;
    }
    const int wheel = index - 1;
    glTranslatef(wheelOffsets[wheel][0], wheelOffsets[wheel][1], wheelOffsets[wheel][2]);
    glRotatef(-90.0f, 0.0f, 1.0f, 0.0f);
    // GL applies the last call to vertices first, so each wheel is spun about its own axle, then
    // steered, then turned sideways, then moved to its hub.
    if (wheel < 2) {
        glRotatef(steer / radiansPerDegree, 0.0f, 1.0f, 0.0f);
    }
    glRotatef(-spin[wheel], 0.0f, 0.0f, 1.0f);
}

const physics::Pose& partPose(int index, const CarPoses& poses)
{
    // This uses the same index split as placeMesh, so meshes 1 to 4 follow wheels 0 to 3 and every
    // other mesh follows the chassis.
    return index >= 1 && index <= 4 ? poses.wheels[index - 1] : poses.chassis;
}

void bindTexture(const TextureTable& textures, const Mesh& mesh, std::string& boundName)
{
    if (!mesh.textured) {
        glBindTexture(GL_TEXTURE_2D, 0);
    } else if (textures.names[size_t(mesh.textureIndex)] != boundName) {
        boundName = textures.names[size_t(mesh.textureIndex)];
        glBindTexture(GL_TEXTURE_2D, textures.glNames[size_t(mesh.textureIndex)]);
    }
}

}  // namespace

Matrix4 poseMatrix(const physics::Pose& pose)
{
    Matrix4 matrix = Matrix4::identity();
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // The GL matrix is column-major, so row r, column c of the rotation lands at element
            // 4c + r.
            matrix.m[4 * c + r] = pose.rotation.m[r][c];
        }
    }
    // Translation goes in elements 12 to 14, the last column in column-major order.
    matrix.m[12] = pose.position.x;
    matrix.m[13] = pose.position.y;
    matrix.m[14] = pose.position.z;
    return matrix;
}

void drawCar(const TextureTable& textures, const CarModel& car, const CarPoses& poses, const float spin[4],
             float steer)
{
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    std::string boundName;
    for (int i = 0; i < car.meshCount; ++i) {
        const Mesh& mesh = car.meshes[size_t(i)];
        bindTexture(textures, mesh, boundName);
        glMaterialfv(GL_FRONT, GL_AMBIENT, mesh.ambient.data());
        glMaterialfv(GL_FRONT, GL_DIFFUSE, mesh.diffuse.data());
        glMaterialfv(GL_FRONT, GL_SPECULAR, mesh.specular.data());
        glMaterialfv(GL_FRONT, GL_SHININESS, &mesh.shininess);
        // A stride of 16 bytes means positions and normals are stored as four floats each, of
        // which three are read; texture coordinates are packed two floats apart.
        glVertexPointer(3, GL_FLOAT, 16, mesh.positions.data());
        glTexCoordPointer(2, GL_FLOAT, 8, mesh.texCoords.data());
        glNormalPointer(GL_FLOAT, 16, mesh.normals.data());
        // Each mesh's pose and offset are pushed and popped, so transforms never carry over to the
        // next mesh.
        glPushMatrix();
        // The part's pose comes first, so placeMesh offsets are in the part's own frame.
        glMultMatrixf(poseMatrix(partPose(i, poses)).m);
        placeMesh(i, spin, steer);
        glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, mesh.indices.data());
        glPopMatrix();
    }
    glFlush();
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
}
