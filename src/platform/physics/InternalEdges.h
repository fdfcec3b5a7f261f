// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>

class btBvhTriangleMeshShape;
class btCollisionObject;
struct btTriangleInfoMap;

namespace physics {

// A body sliding over a triangle mesh also touches the edges its triangles share. Left
// alone, such a contact pushes along the edge's own direction instead of the surface's,
// and a car scraping along a wall is thrown up and back by the joints between the wall's
// triangles. This records how the triangles of `shape` meet and has every contact with
// `body`, the static body holding `shape`, take the normal of the surface there. The map
// returned must live as long as the shape.
std::unique_ptr<btTriangleInfoMap> smoothInternalEdges(btBvhTriangleMeshShape& shape, btCollisionObject& body);

}  // namespace physics
