// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <GL/gl.h>
#include <cstdint>

struct Mesh;
struct TextureTable;

// The mesh's triangle list at `level`: its full list for -1, else that coarser level's.
const int32_t* levelIndices(const Mesh& mesh, int level);
int32_t levelIndexCount(const Mesh& mesh, int level);

// Sends every triangle corner of `mesh` at `level`: texture coordinate (when textured),
// normal, vertex.
void sendCorners(const Mesh& mesh, int level);
// One GL_TRIANGLES batch of the mesh at `level`, from `list` or corner by corner.
void drawImmediate(const Mesh& mesh, int level, bool useList, GLuint list);
// The mesh's material, then its triangles at `level` from `list` or its client-side arrays.
void drawArrays(const Mesh& mesh, int level, bool useList, GLuint list);
// Front-face ambient, diffuse, specular and shininess of the mesh.
void setMaterial(const Mesh& mesh);
// GL's initial front material and an upward current normal: what is drawn lit after a set of
// meshes without a normal or material of its own (the lens flare, the water) then looks the
// same whichever mesh came last.
void leaveNeutralLighting();
// Points the vertex, normal and (when textured) texture-coordinate arrays at the mesh.
void pointArrays(const Mesh& mesh);

// A textured mesh whose texture name contains "wasser": drawn by the water effect instead.
bool isWater(const Mesh& mesh, const TextureTable& textures);

// Binds each mesh's texture unless it is the one bound last in this loop. An untextured
// mesh binds texture 0, and that bind counts. With arrays, the texture-coordinate array is
// switched on with a new texture and off for an untextured mesh.
class TextureBinder {
public:
    explicit TextureBinder(bool arrays) : arrays(arrays) {}
    void bind(const Mesh& mesh, const TextureTable& textures);

private:
    bool arrays;
    GLint lastBound = -1;  // no texture has this name
};
