// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>
#include <cstdlib>
#include "content/ModelCache.h"
#include "platform/files.h"

namespace {

constexpr std::size_t maxNameLength = 255;

// The reader takes the name as one token, so it must be non-empty, at most maxNameLength
// characters and free of spaces, tabs and line ends.
bool isCacheableName(const std::string& name)
{
    return !name.empty() && name.size() <= maxNameLength &&
           name.find_first_of(" \t\r\n") == std::string::npos;
}

// The name that the mesh's line carries; it is written for untextured meshes too.
const std::string* meshTextureName(const Mesh& mesh, const TextureTable& table)
{
    // Any index outside the table, such as -1, gives no name, and checkNames then refuses the
    // write.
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
    // Only the count of corner texture indices is written; the reader rebuilds them as the first
    // that many vertex indices.
    std::fprintf(file, "%d\r\r\n%zu\r\r\n", mesh.cornerTexIndexCount, mesh.levels.size());
    for (const DetailLevel& level : mesh.levels) {
        // Level errors use nine significant digits, enough for any float to read back exactly, so
        // the reader's check that errors never fall sees the written values.
        std::fprintf(file, "%.9g,%zu\r\r\n", level.error, level.indices.size());
        for (const int32_t index : level.indices) std::fprintf(file, "%d,", index);
        std::fprintf(file, "\r\r\n");
    }
    std::fprintf(file, "\r\r\n");
}

// Every mesh must name a table entry that fits the one-token name field.
bool checkNames(const Model& world, const TextureTable& table, const std::string& path)
{
    // Runs before any text is formatted, so writeAll can dereference every mesh's name unchecked,
    // and a bad name writes nothing.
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

void writeAll(std::FILE* file, const Model& world, const TextureTable& table, const std::string& scene)
{
    std::fprintf(file, "scene %s\r\r\n%d\r\r\n", scene.c_str(), world.count);
    for (int32_t i = 0; i < world.count; ++i) {
        writeMesh(file, world.meshes[i], *meshTextureName(world.meshes[i], table));
    }
}

// The whole cache text, formatted in memory.
std::string cacheText(const Model& world, const TextureTable& table, const std::string& scene)
{
    char* buffer = nullptr;
    std::size_t size = 0;
    // open_memstream grows a malloc'd buffer. Buffer and size hold the text only after fclose, and
    // the buffer must then be freed.
    std::FILE* memory = open_memstream(&buffer, &size);
    // Text that formatted always starts with "scene", so writeCache can take empty text as a
    // failure.
    if (memory == nullptr) return {};
    writeAll(memory, world, table, scene);
    std::fclose(memory);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

}  // namespace

bool writeCache(const Model& world, const TextureTable& table, const std::string& path, const std::string& scene)
{
    if (!checkNames(world, table, path)) return false;
    const std::string text = cacheText(world, table, scene);
    std::string error;
    // The platform's error is appended after a colon only when it is non-empty.
    if (text.empty() || !platform::replaceFile(path, text, error)) {
        std::fprintf(stderr, "%s: cannot write the cache file%s%s\n", path.c_str(), error.empty() ? "" : ": ",
                     error.c_str());
        return false;
    }
    return true;
}
