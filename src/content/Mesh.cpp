// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/Mesh.h"

// Vector fields are assigned, which replaces the target's earlier arrays, and each count is copied
// beside its array so the two stay in step.
void Mesh::copyFrom(const Mesh& source)
{
    color = source.color;
    textureIndex = source.textureIndex;
    textured = source.textured;
    ambient = source.ambient;
    diffuse = source.diffuse;
    specular = source.specular;
    shininess = source.shininess;
    cornerTexIndices = source.cornerTexIndices;
    cornerTexIndexCount = source.cornerTexIndexCount;
    texCoords = source.texCoords;
    texCoordCount = source.texCoordCount;
    vertexCount = source.vertexCount;
    indexCount = source.indexCount;
    indices = source.indices;
    levels = source.levels;
    positions = source.positions;
    normals = source.normals;
}
