// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/MeshDraw.h"
#include "content/Mesh.h"
#include "content/TextureTable.h"

const int32_t* levelIndices(const Mesh& mesh, int level)
{
    // Any negative level takes the full list; a level of 0 or more must index mesh.levels.
    return level < 0 ? mesh.indices.data() : mesh.levels[static_cast<std::size_t>(level)].indices.data();
}

int32_t levelIndexCount(const Mesh& mesh, int level)
{
    // The full list's count comes from indexCount, not from the size of its vector.
    return level < 0 ? mesh.indexCount : static_cast<int32_t>(mesh.levels[static_cast<std::size_t>(level)].indices.size());
}

void sendCorners(const Mesh& mesh, int level)
{
    const int32_t* indices = levelIndices(mesh, level);
    // The full list names each corner's texture coordinates; a level's corners take their vertex's.
    const int32_t* texIndices = level < 0 ? mesh.cornerTexIndices.data() : indices;
    const int32_t count = levelIndexCount(mesh, level);
    for (int32_t j = 0; j < count; ++j) {
        const int32_t v = indices[j];
        if (mesh.textured) {
            // Two floats per texture coordinate.
            glTexCoord2fv(&mesh.texCoords[2 * texIndices[j]]);
        }
        // Positions and normals hold four floats per vertex; only the first three are sent.
        glNormal3fv(&mesh.normals[4 * v]);
        glVertex3fv(&mesh.positions[4 * v]);
    }
}

void drawImmediate(const Mesh& mesh, int level, bool useList, GLuint list)
{
    glBegin(GL_TRIANGLES);
    if (useList) {
        // Called between glBegin and glEnd, so the list may hold only per-vertex commands.
        glCallList(list);
    } else {
        sendCorners(mesh, level);
    }
    glEnd();
}

void setMaterial(const Mesh& mesh)
{
    glMaterialfv(GL_FRONT, GL_AMBIENT, mesh.ambient.data());
    glMaterialfv(GL_FRONT, GL_DIFFUSE, mesh.diffuse.data());
    glMaterialfv(GL_FRONT, GL_SPECULAR, mesh.specular.data());
    glMaterialfv(GL_FRONT, GL_SHININESS, &mesh.shininess);
}

void leaveNeutralLighting()
{
    const float ambient[4] = {0.2f, 0.2f, 0.2f, 1.0f};
    const float diffuse[4] = {0.8f, 0.8f, 0.8f, 1.0f};
    const float specular[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    const float shininess = 0.0f;
    glMaterialfv(GL_FRONT, GL_AMBIENT, ambient);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, diffuse);
    glMaterialfv(GL_FRONT, GL_SPECULAR, specular);
    glMaterialfv(GL_FRONT, GL_SHININESS, &shininess);
    // The normal is current state, so it carries into whatever is drawn next without a normal of
    // its own.
    glNormal3f(0.0f, 1.0f, 0.0f);
}

void pointArrays(const Mesh& mesh)
{
    // A stride of 16 bytes steps over the fourth float of each position and normal; texture
    // coordinates are packed, 8 bytes apart.
    glVertexPointer(3, GL_FLOAT, 16, mesh.positions.data());
    if (mesh.textured) {
        glTexCoordPointer(2, GL_FLOAT, 8, mesh.texCoords.data());
    }
    glNormalPointer(GL_FLOAT, 16, mesh.normals.data());
}

void drawArrays(const Mesh& mesh, int level, bool useList, GLuint list)
{
    setMaterial(mesh);
    if (useList) {
        // The list replaces the array setup and draw; the material is still set first.
        glCallList(list);
        return;
    }
    pointArrays(mesh);
    glDrawElements(GL_TRIANGLES, levelIndexCount(mesh, level), GL_UNSIGNED_INT, levelIndices(mesh, level));
}

bool isWater(const Mesh& mesh, const TextureTable& textures)
{
    // Substring match on the texture's name, so any name containing it counts.
    return mesh.textured && textures.names[mesh.textureIndex].find("wasser") != std::string::npos;
}

void TextureBinder::bind(const Mesh& mesh, const TextureTable& textures)
{
    if (!mesh.textured) {
        glBindTexture(GL_TEXTURE_2D, 0);
        if (arrays) {
            glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        }
        lastBound = 0;
        return;
    }
    const GLint texture = static_cast<GLint>(textures.glNames[mesh.textureIndex]);
    // A repeat leaves the texture-coordinate array as the earlier bind set it.
    if (texture == lastBound) {
        return;
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    if (arrays) {
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    }
    lastBound = texture;
}
