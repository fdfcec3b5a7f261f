// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

#include "platform/fbx/ObjectGraph.h"
#include "platform/fbx/Scene.h"

namespace fbx {

// Reads a mesh geometry object: control points, polygon corners, layer-0
// normals and texture coordinates, and colour. Every count and index is
// checked against the arrays it refers to; throws FormatError. A layer element
// that covers only part of the mesh is left out with a line added to notes.
Geometry readGeometry(const ObjectGraph& graph, const Object& object, std::vector<std::string>& notes);

} // namespace fbx
