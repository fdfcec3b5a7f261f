#include <cstdio>
#include <unistd.h>
#include "content/ModelCache.h"

namespace {

constexpr std::size_t maxNameLength = 255;

bool isCacheableName(const std::string& name)
{
    return !name.empty() && name.size() <= maxNameLength &&
           name.find_first_of(" \t\r\n") == std::string::npos;
}

// The name that the mesh's line carries; it is written for untextured meshes too.
const std::string* meshTextureName(const Mesh& mesh, const TextureTable& table)
{
    if (mesh.textureIndex < 0 || mesh.textureIndex >= table.count) return nullptr;
    return &table.names[mesh.textureIndex];
}

void writeMesh(std::FILE* file, const Mesh& mesh, const std::string& name)
{
    std::fprintf(file, "%d, %s\r\r\n", mesh.textured ? 1 : 0, name.c_str());
    std::fprintf(file, "%f,%f,%f,%f\r\r\n", mesh.color[3], mesh.color[2], mesh.color[1], mesh.color[0]);
    for (const auto* block : {&mesh.ambient, &mesh.diffuse, &mesh.specular}) {
        for (float value : *block) std::fprintf(file, "%f,", value);
    }
    std::fprintf(file, "%f\r\r\n%d\r\r\n", mesh.shininess, mesh.vertexCount);
    for (int32_t v = 0; v < mesh.vertexCount; ++v) {
        for (int axis = 0; axis < 3; ++axis) {
            std::fprintf(file, "%f,%f,", mesh.positions[4 * v + axis], mesh.normals[4 * v + axis]);
        }
    }
    std::fprintf(file, "%d\r\r\n", mesh.texCoordCount);
    for (int32_t i = 0; i < 2 * mesh.texCoordCount; ++i) std::fprintf(file, "%f,", mesh.texCoords[i]);
    std::fprintf(file, "%d\r\r\n", mesh.indexCount);
    for (int32_t i = 0; i < mesh.indexCount; ++i) std::fprintf(file, "%d,", mesh.indices[i]);
    std::fprintf(file, "%d\r\r\n\r\r\n", mesh.cornerTexIndexCount);
}

// Every mesh must name a table entry that fits the one-token name field.
bool checkNames(const Model& world, const TextureTable& table, const std::string& path)
{
    for (int32_t i = 0; i < world.count; ++i) {
        const std::string* name = meshTextureName(world.meshes[i], table);
        if (name == nullptr || !isCacheableName(*name)) {
            std::fprintf(stderr, "%s: not written, mesh %d has no texture name the cache can hold\n",
                         path.c_str(), i);
            return false;
        }
    }
    return true;
}

bool writeAll(std::FILE* file, const Model& world, const TextureTable& table)
{
    std::fprintf(file, "%d\r\r\n", world.count);
    for (int32_t i = 0; i < world.count; ++i) {
        writeMesh(file, world.meshes[i], *meshTextureName(world.meshes[i], table));
    }
    return std::fflush(file) == 0 && std::ferror(file) == 0 && fsync(fileno(file)) == 0;
}

}  // namespace

bool writeCache(const Model& world, const TextureTable& table, const std::string& path)
{
    if (!checkNames(world, table, path)) return false;
    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) {
        std::fprintf(stderr, "%s: cannot create the cache file\n", temporary.c_str());
        return false;
    }
    const bool written = writeAll(file, world, table);
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::fprintf(stderr, "%s: cannot write the cache file\n", path.c_str());
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}
