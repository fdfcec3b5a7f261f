// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/TerrainMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "world/Noise.h"

namespace world {

namespace {

constexpr int chunksPerSide = 28;
constexpr double chunkSize = Terrain::size / chunksPerSide;
constexpr double textureTile = 24.0;

enum Ground { Grass, Alpine, Rock, Snow, Shore, GroundCount };
const char* const groundTextures[GroundCount] = {"terrain_grass", "terrain_alpine", "terrain_rock", "terrain_snow",
                                                 "terrain_shore"};

// Cells per chunk side by how far the chunk lies from the road.
int cellsFor(const Terrain& terrain, double x0, double z0)
{
    double nearest = 1e9;
    for (int j = 0; j <= 4; ++j)
        for (int i = 0; i <= 4; ++i)
            nearest = std::min(nearest, terrain.roadDistance(x0 + i * chunkSize / 4, z0 + j * chunkSize / 4));
    if (nearest < 160.0) return 20;
    if (nearest < 600.0) return 10;
    if (nearest < 1500.0) return 6;
    return 4;
}

Ground groundAt(const StageDesign& design, const Vec3& centre, const Vec3& normal)
{
    const double jitter = fractalNoise(centre.x, centre.z, 40.0, 3, 41 + design.seed);
    if (design.stage.lake && centre.y < lake::surface + 6.0 + jitter * 3.0) return Shore;
    const double snowLine = design.land.snowLine + jitter * 60.0;
    if (normal.y < 0.70 + jitter * 0.08) return centre.y > snowLine + 60.0 && normal.y > 0.55 ? Snow : Rock;
    if (centre.y > snowLine) return Snow;
    if (centre.y > design.land.meadowLine + jitter * 50.0 || normal.y < 0.86) return Alpine;
    return Grass;
}

// One chunk's heights on its grid plus a ring around it for the normals.
struct ChunkGrid {
    int cells;
    double x0, z0, step;
    std::vector<double> heights; // (cells + 3)^2, index (i + 1, j + 1) is grid point (i, j)

    double h(int i, int j) const { return heights[static_cast<std::size_t>(j + 1) * (cells + 3) + (i + 1)]; }
    Vec3 point(int i, int j) const { return {x0 + i * step, h(i, j), z0 + j * step}; }
    Vec3 normal(int i, int j) const
    {
        return normalized({h(i - 1, j) - h(i + 1, j), 2.0 * step, h(i, j - 1) - h(i, j + 1)});
    }
};

// A chunk's place in row-major order.
std::size_t chunkIndex(int ci, int cj) { return static_cast<std::size_t>(cj * chunksPerSide + ci); }

// Cells per side of every chunk, row-major.
std::vector<int> chunkCells(const Terrain& terrain)
{
    std::vector<int> cells;
    for (int cj = 0; cj < chunksPerSide; ++cj)
        for (int ci = 0; ci < chunksPerSide; ++ci)
            cells.push_back(cellsFor(terrain, Terrain::minX + ci * chunkSize, Terrain::minZ + cj * chunkSize));
    return cells;
}

ChunkGrid sampleChunk(const Terrain& terrain, int ci, int cj, int cells)
{
    ChunkGrid g;
    g.x0 = Terrain::minX + ci * chunkSize;
    g.z0 = Terrain::minZ + cj * chunkSize;
    g.cells = cells;
    g.step = chunkSize / g.cells;
    for (int j = -1; j <= g.cells + 1; ++j)
        for (int i = -1; i <= g.cells + 1; ++i)
            g.heights.push_back(terrain.height(g.x0 + i * g.step, g.z0 + j * g.step));
    return g;
}

// Collects a chunk's triangles into one part per ground kind, sharing vertices within a part.
class ChunkParts {
  public:
    ChunkParts(const StageDesign& design, const ChunkGrid& grid) : design_(design), grid_(grid) {}

    void triangle(std::array<int, 2> a, std::array<int, 2> b, std::array<int, 2> c)
    {
        const Vec3 pa = grid_.point(a[0], a[1]), pb = grid_.point(b[0], b[1]), pc = grid_.point(c[0], c[1]);
        Vec3 n = normalized(cross(pb - pa, pc - pa));
        if (n.y < 0.0) n = -n;
        const Ground g = groundAt(design_, (pa + pb + pc) * (1.0 / 3.0), n);
        lastGround_ = g;
        if (n.y < 0.7) {
            cliff(g, {a, b, c}, n);
            return;
        }
        parts_[g].addTriangle(vertex(g, a), vertex(g, b), vertex(g, c));
    }

    // A strip hanging below the edge from grid point a to b, facing away from the chunk.
    void skirt(std::array<int, 2> a, std::array<int, 2> b, const Vec3& outward, double depth)
    {
        MeshPart& part = parts_[lastGround_];
        const Vec3 pa = grid_.point(a[0], a[1]), pb = grid_.point(b[0], b[1]);
        const Vec3 na = normalized(grid_.normal(a[0], a[1]) + outward * 0.3);
        const Vec3 nb = normalized(grid_.normal(b[0], b[1]) + outward * 0.3);
        const Vec3 down{0.0, -depth, 0.0};
        const int ta = part.addVertex(pa, na, pa.x / textureTile, pa.z / textureTile);
        const int tb = part.addVertex(pb, nb, pb.x / textureTile, pb.z / textureTile);
        const int ba = part.addVertex(pa + down, na, pa.x / textureTile, (pa.z + depth) / textureTile);
        const int bb = part.addVertex(pb + down, nb, pb.x / textureTile, (pb.z + depth) / textureTile);
        part.addQuad(ta, tb, bb, ba);
    }

    void moveInto(std::vector<MeshPart>& out)
    {
        for (int g = 0; g < GroundCount; ++g) {
            if (parts_[g].triangles.empty()) continue;
            parts_[g].texture = groundTextures[g];
            parts_[g].material.ambient = {0.55, 0.55, 0.55};
            parts_[g].material.diffuse = {0.9, 0.9, 0.9};
            out.push_back(std::move(parts_[g]));
        }
    }

  private:
    // A steep triangle gets its own corners with the picture laid on the upright plane
    // it faces most, so cliffs do not smear the picture downhill.
    void cliff(Ground g, const std::array<std::array<int, 2>, 3>& corners, const Vec3& facing)
    {
        const bool alongX = std::abs(facing.z) > std::abs(facing.x);
        int ids[3];
        for (int k = 0; k < 3; ++k) {
            const Vec3 p = grid_.point(corners[k][0], corners[k][1]);
            ids[k] = parts_[g].addVertex(p, grid_.normal(corners[k][0], corners[k][1]),
                                         (alongX ? p.x : p.z) / textureTile, p.y / textureTile);
        }
        parts_[g].addTriangle(ids[0], ids[1], ids[2]);
    }

    int vertex(Ground g, std::array<int, 2> at)
    {
        auto [it, added] = ids_[g].emplace(at, 0);
        if (added) {
            const Vec3 p = grid_.point(at[0], at[1]);
            it->second = parts_[g].addVertex(p, grid_.normal(at[0], at[1]), p.x / textureTile, p.z / textureTile);
        }
        return it->second;
    }

    const StageDesign& design_;
    const ChunkGrid& grid_;
    MeshPart parts_[GroundCount];
    std::map<std::array<int, 2>, int> ids_[GroundCount];
    Ground lastGround_ = Grass;
};

// Which edges of a chunk get a skirt: only those along a neighbour of other fineness, whose
// edge points fall elsewhere, and the world's rim. Where both chunks have the same cells the
// edge points are the same and the ground is closed; a skirt there would lie under the
// neighbour's ground, never seen but still drawn.
struct Skirts {
    bool lowZ, highZ, lowX, highX;  // the edges at the least and greatest z and x
};

Skirts skirtsFor(const std::vector<int>& cells, int ci, int cj)
{
    const int own = cells[chunkIndex(ci, cj)];
    const auto differs = [&](int i, int j) {
        if (i < 0 || j < 0 || i >= chunksPerSide || j >= chunksPerSide) return true;
        return cells[chunkIndex(i, j)] != own;
    };
    return {differs(ci, cj - 1), differs(ci, cj + 1), differs(ci - 1, cj), differs(ci + 1, cj)};
}

void buildChunk(const StageDesign& design, const ChunkGrid& g, const Skirts& skirts, std::vector<MeshPart>& out)
{
    ChunkParts parts(design, g);
    const int n = g.cells;
    const double depth = 12.0 + g.step;
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            // Alternate the diagonal so that slopes show no grain.
            if ((i + j) % 2 == 0) {
                parts.triangle({i, j}, {i + 1, j}, {i + 1, j + 1});
                parts.triangle({i, j}, {i + 1, j + 1}, {i, j + 1});
            } else {
                parts.triangle({i, j}, {i + 1, j}, {i, j + 1});
                parts.triangle({i + 1, j}, {i + 1, j + 1}, {i, j + 1});
            }
            if (j == 0 && skirts.lowZ) parts.skirt({i, 0}, {i + 1, 0}, {0.0, 0.0, -1.0}, depth);
            if (j == n - 1 && skirts.highZ) parts.skirt({i, n}, {i + 1, n}, {0.0, 0.0, 1.0}, depth);
            if (i == 0 && skirts.lowX) parts.skirt({0, j}, {0, j + 1}, {-1.0, 0.0, 0.0}, depth);
            if (i == n - 1 && skirts.highX) parts.skirt({n, j}, {n, j + 1}, {1.0, 0.0, 0.0}, depth);
        }
    }
    parts.moveInto(out);
}

} // namespace

std::vector<MeshPart> makeTerrainParts(const Terrain& terrain)
{
    std::vector<MeshPart> out;
    const std::vector<int> cells = chunkCells(terrain);
    for (int cj = 0; cj < chunksPerSide; ++cj)
        for (int ci = 0; ci < chunksPerSide; ++ci)
            buildChunk(terrain.design(), sampleChunk(terrain, ci, cj, cells[chunkIndex(ci, cj)]), skirtsFor(cells, ci, cj), out);
    return out;
}

int terrainChunkOf(double x, double z)
{
    const int i = std::clamp(static_cast<int>((x - Terrain::minX) / chunkSize), 0, chunksPerSide - 1);
    const int j = std::clamp(static_cast<int>((z - Terrain::minZ) / chunkSize), 0, chunksPerSide - 1);
    return static_cast<int>(chunkIndex(i, j));
}

} // namespace world
