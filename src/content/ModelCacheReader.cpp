// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include "content/ModelCache.h"
#include "content/ModelTexture.h"
#include "content/TextScanner.h"

namespace {

// Shares its limit with the writer's constant of the same name, so a texture name the writer
// accepts fits what readName is allowed here.
constexpr std::size_t maxNameLength = 255;
// The fewest characters a value and its separator can take ("0,"); no count may promise
// more values than the rest of the file can hold.
constexpr std::size_t minValueLength = 2;
// parseCache uses this only as a lower bound on one mesh's length: with 400 characters left after
// the count, at most 10 meshes may be promised.
constexpr std::size_t minMeshLength = 40;

// A parsed mesh with its texture name held apart. The name becomes a table index only after the
// whole file has parsed, so a bad file adds nothing to the table.
struct CachedMesh {
    Mesh mesh;
    std::string textureName;
};

// Rejects a negative count, or one the rest of the file could not hold at minValueLength per
// value. Dividing the remaining length, instead of multiplying the count, keeps huge counts from
// overflowing. Example: 1200 characters left with 6 values each allow at most 1200 / 12 = 100
// items.
int32_t readCount(TextScanner& in, std::size_t valuesEach, const char* what)
{
    const int32_t count = in.readInt();
    if (count < 0) in.fail(std::string("negative ") + what);
    if (static_cast<std::size_t>(count) > in.remaining() / (valuesEach * minValueLength)) {
        in.fail(std::string(what) + " " + std::to_string(count) + " exceeds what the file holds");
    }
    return count;
}

void readReals(TextScanner& in, float* out, int count)
{
    for (int i = 0; i < count; ++i) {
        if (i > 0) in.expectComma();
        out[i] = static_cast<float>(in.readReal());
    }
}

void readHeader(TextScanner& in, CachedMesh& cached)
{
    Mesh& mesh = cached.mesh;
    // The flag and the texture name share the mesh's first line, separated by a comma.
    mesh.textured = in.readInt() != 0;
    in.expectComma();
    cached.textureName = in.readName(maxNameLength);
    double argb[4];
    for (int i = 0; i < 4; ++i) {
        if (i > 0) in.expectComma();
        argb[i] = in.readReal();
    }
    // The file holds the four components in reverse order (the writer prints color[3] first), so
    // reversing them again restores mesh.color.
    mesh.color = {argb[3], argb[2], argb[1], argb[0]};
    // Four reals each for ambient, diffuse and specular, then the shininess.
    float material[13];
    readReals(in, material, 13);
    std::copy(material, material + 4, mesh.ambient.begin());
    std::copy(material + 4, material + 8, mesh.diffuse.begin());
    std::copy(material + 8, material + 12, mesh.specular.begin());
    mesh.shininess = material[12];
}

void readVertices(TextScanner& in, Mesh& mesh)
{
    mesh.vertexCount = readCount(in, 6, "vertex count");
    // Positions and normals take four floats per vertex, the fourth left at 1 and 0. The loop
    // fills only x, y and z, so vertex 2 takes slots 8 to 10.
    mesh.positions.assign(4 * static_cast<std::size_t>(mesh.vertexCount), 1.0f);
    mesh.normals.assign(4 * static_cast<std::size_t>(mesh.vertexCount), 0.0f);
    for (int32_t v = 0; v < mesh.vertexCount; ++v) {
        for (int axis = 0; axis < 3; ++axis) {
            // Each axis gives the position and then the normal, each followed by a comma: six
            // values per vertex, as the count check assumed.
            mesh.positions[4 * v + axis] = static_cast<float>(in.readReal());
            in.expectComma();
            mesh.normals[4 * v + axis] = static_cast<float>(in.readReal());
            in.expectComma();
        }
    }
    mesh.texCoordCount = readCount(in, 2, "texture coordinate count");
    mesh.texCoords.resize(2 * static_cast<std::size_t>(mesh.texCoordCount));
    for (float& value : mesh.texCoords) {
        value = static_cast<float>(in.readReal());
        in.expectComma();
    }
}

// Each index must name one of the mesh's vertices.
void readIndices(TextScanner& in, std::vector<int32_t>& indices, int32_t vertexCount)
{
    for (int32_t& index : indices) {
        index = in.readInt();
        if (index < 0 || index >= vertexCount) {
            in.fail("index " + std::to_string(index) + " outside the " + std::to_string(vertexCount) + " vertices");
        }
        in.expectComma();
    }
}

void readTriangles(TextScanner& in, Mesh& mesh)
{
    mesh.indexCount = readCount(in, 1, "index count");
    mesh.indices.resize(static_cast<std::size_t>(mesh.indexCount));
    readIndices(in, mesh.indices, mesh.vertexCount);
    // Only the count of corner texture indices is stored. The indices are the first that many
    // vertex indices, so the count may not exceed indexCount.
    mesh.cornerTexIndexCount = in.readInt();
    if (mesh.cornerTexIndexCount < 0 || mesh.cornerTexIndexCount > mesh.indexCount) {
        in.fail("corner count " + std::to_string(mesh.cornerTexIndexCount) +
                " does not fit the index count " + std::to_string(mesh.indexCount));
    }
    mesh.cornerTexIndices.assign(mesh.indices.begin(), mesh.indices.begin() + mesh.cornerTexIndexCount);
}

// The coarser levels: each an error and a triangle list over the mesh's vertices, the errors
// rising, each list shorter than the one before.
void readLevels(TextScanner& in, Mesh& mesh)
{
    const int32_t count = readCount(in, 2, "level count");
    mesh.levels.resize(static_cast<std::size_t>(count));
    // The bounds start from the full list, so the first level must be shorter than mesh.indices
    // and have an error of at least 0. Equal errors pass.
    float lastError = 0.0f;
    std::size_t lastSize = mesh.indices.size();
    for (DetailLevel& level : mesh.levels) {
        level.error = static_cast<float>(in.readReal());
        if (!std::isfinite(level.error) || level.error < lastError) {
            in.fail("level error not a finite number at least the one before");
        }
        in.expectComma();
        const int32_t size = readCount(in, 1, "level index count");
        // Example: after a full list of 300 indices, 297 passes, while 300 and 298 fail.
        if (static_cast<std::size_t>(size) >= lastSize || size % 3 != 0) {
            in.fail("level index count " + std::to_string(size) + " not a shorter triangle list");
        }
        level.indices.resize(static_cast<std::size_t>(size));
        readIndices(in, level.indices, mesh.vertexCount);
        lastError = level.error;
        lastSize = level.indices.size();
    }
}

// A textured mesh is drawn through its texture coordinates at every corner.
void checkTextured(TextScanner& in, const Mesh& mesh)
{
    if (!mesh.textured) return;
    // The corner indices are vertex indices, so texture coordinates for every vertex cover every
    // corner too.
    if (mesh.texCoordCount < mesh.vertexCount || mesh.cornerTexIndexCount != mesh.indexCount) {
        in.fail("textured mesh without texture coordinates for every vertex and corner");
    }
}

// The scene line: the cache must come from `scene` (any, when empty).
void readScene(TextScanner& in, const std::string& scene)
{
    if (in.atEnd()) in.fail("file ends early");
    // The first token must be the word "scene" and the second the hash digits the cache was made
    // from.
    if (in.readName(maxNameLength) != "scene") in.fail("no scene line: a cache of an older version of the game");
    const std::string made = in.readName(maxNameLength);
    if (!scene.empty() && made != scene) in.fail("made from another version of the scene (" + made + ")");
}

std::vector<CachedMesh> parseCache(TextScanner& in, const std::string& scene)
{
    readScene(in, scene);
    const int32_t meshCount = in.readInt();
    if (meshCount < 0) in.fail("negative mesh count");
    if (static_cast<std::size_t>(meshCount) > in.remaining() / minMeshLength) {
        in.fail("mesh count " + std::to_string(meshCount) + " exceeds what the file holds");
    }
    std::vector<CachedMesh> meshes(static_cast<std::size_t>(meshCount));
    for (CachedMesh& cached : meshes) {
        readHeader(in, cached);
        readVertices(in, cached.mesh);
        readTriangles(in, cached.mesh);
        checkTextured(in, cached.mesh);
        readLevels(in, cached.mesh);
    }
    // A trailing token after the last mesh rejects the whole cache.
    if (!in.atEnd()) in.fail("more data after the last mesh");
    return meshes;
}

bool readFile(const std::string& path, std::string& text)
{
    // Binary mode hands the CR CR LF line ends to the scanner unchanged. An empty file gives empty
    // text, which then fails as ending early.
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::ostringstream contents;
    contents << file.rdbuf();
    text = std::move(contents).str();
    return !file.bad();
}

void attachTexture(Mesh& mesh, const std::string& name, TextureTable& table)
{
    // Runs only after a clean parse. An index below 0 (the table is full) leaves the mesh drawn
    // untextured with index 0.
    if (!mesh.textured) return;
    mesh.textureIndex = loadModelTexture(table, name);
    if (mesh.textureIndex < 0) {
        mesh.textured = false;
        mesh.textureIndex = 0;
    }
}

}  // namespace

bool readCache(Model& world, TextureTable& table, const std::string& path, const std::string& scene)
{
    std::string text;
    // Both failures return before world.allocate and before any texture is added, leaving world
    // and table untouched.
    if (!readFile(path, text)) {
        std::fprintf(stderr, "%s: cannot read the cache file\n", path.c_str());
        return false;
    }
    std::vector<CachedMesh> meshes;
    try {
        TextScanner in(text);
        meshes = parseCache(in, scene);
    } catch (const TextScanner::ScanError& error) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), error.what());
        return false;
    }
    world.allocate(static_cast<int32_t>(meshes.size()));
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        attachTexture(meshes[i].mesh, meshes[i].textureName, table);
        world.meshes[i] = std::move(meshes[i].mesh);
    }
    return true;
}
