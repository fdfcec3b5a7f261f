// SPDX-License-Identifier: GPL-3.0-or-later
#include "stage/SceneryGroups.h"

#include "stage/TerrainMesh.h"

namespace world {

namespace {

Material shade(double diffuse, double ambient, double shine = 0.0)
{
    // A grey material; shininess is set only when a specular level is given.
    Material m;
    m.ambient = {ambient, ambient, ambient};
    m.diffuse = {diffuse, diffuse, diffuse};
    m.specular = {shine, shine, shine};
    m.shininess = shine > 0.0 ? 30.0 : 0.0;
    return m;
}

void dress(MeshPart& part, Look look)
{
    // Indexed by the Look's position, so these entries must keep the enum's order; Posts has no
    // texture.
    static const char* const textures[] = {"tree_bark",  "tree_needles", "terrain_rock", "",
                                           "wood_planks", "metal",       "house_wall",   "roof_tiles",
                                           "sign_chevron", "lake_wasser"};
    part.texture = textures[static_cast<int>(look)];
    part.material = look == Look::Posts   ? shade(0.95, 0.7)
                    : look == Look::Steel ? shade(0.8, 0.5, 0.4)
                                          : shade(0.85, 0.55);
}

} // namespace

MeshPart& SceneryGroups::at(const Vec3& where, Look look)
{
    // operator[] creates an empty part on first use; dressing it while it has no points sets
    // texture and material before the caller adds geometry.
    MeshPart& part = parts_[{terrainChunkOf(where.x, where.z), look}];
    if (part.points.empty()) dress(part, look);
    return part;
}

std::vector<MeshPart> SceneryGroups::take()
{
    std::vector<MeshPart> out;
    // Parts come out in map order, by chunk and then look, and are moved out of the map.
    for (auto& entry : parts_) out.push_back(std::move(entry.second));
    return out;
}

} // namespace world
