// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <map>
#include <utility>
#include <vector>

#include "mesh/MeshPart.h"

namespace world {

// The kinds of scenery, each with its own picture and material.
enum class Look { Bark, Needles, Boulder, Posts, Planks, Steel, Plaster, Roof, Chevron, Water };

// Scenery parts by terrain chunk and look, so that each group is culled with its ground.
class SceneryGroups {
public:
    MeshPart& at(const Vec3& where, Look look);
    std::vector<MeshPart> take();

private:
    std::map<std::pair<int, Look>, MeshPart> parts_;
};

} // namespace world
