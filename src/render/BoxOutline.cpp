// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/BoxOutline.h"
#include <GL/gl.h>
#include "content/Model.h"

void drawBoxOutline(const BoundingBox& box, const float color[3])
{
    // min and max are opposite corners, which is enough to name all eight vertices.
    const float x0 = box.min.x, y0 = box.min.y, z0 = box.min.z;
    const float x1 = box.max.x, y1 = box.max.y, z1 = box.max.z;
    glColor3fv(color);
    // The loop is the bottom face at y0, closed back to its first vertex.
    glBegin(GL_LINE_LOOP);
    glVertex3f(x0, y0, z0);
    glVertex3f(x1, y0, z0);
    glVertex3f(x1, y0, z1);
    glVertex3f(x0, y0, z1);
    glEnd();
    // The same loop raised to y1 gives the top face.
    glBegin(GL_LINE_LOOP);
    glVertex3f(x0, y1, z0);
    glVertex3f(x1, y1, z0);
    glVertex3f(x1, y1, z1);
    glVertex3f(x0, y1, z1);
    glEnd();
    // Four vertical edges join matching corners of the two faces, making twelve edges in all.
    glBegin(GL_LINES);
    glVertex3f(x0, y0, z0);
    glVertex3f(x0, y1, z0);
    glVertex3f(x1, y0, z0);
    glVertex3f(x1, y1, z0);
    glVertex3f(x1, y0, z1);
    glVertex3f(x1, y1, z1);
    glVertex3f(x0, y0, z1);
    glVertex3f(x0, y1, z1);
    glEnd();
    glColor3f(1.0f, 1.0f, 1.0f);
}

void drawMeshBounds(const Model& world)
{
    const float lightBlue[3] = {0.0f, 0.4f, 1.0f};
    // Each mesh's box is drawn in model coordinates; no transform is applied here.
    for (int32_t i = 0; i < world.count; ++i) {
        drawBoxOutline(world.meshes[i].bounds, lightBlue);
    }
}
