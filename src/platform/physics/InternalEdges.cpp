// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/physics/InternalEdges.h"
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>
#include <BulletCollision/NarrowPhaseCollision/btManifoldPoint.h>

namespace physics {

namespace {

// Triangles count from both sides: the world's meshes are not wound to face the road
// (a wall's inner face may look away from it).
constexpr int bothSides = BT_TRIANGLE_CONVEX_DOUBLE_SIDED | BT_TRIANGLE_CONCAVE_DOUBLE_SIDED;

// Called for each new contact of a flagged body; the mesh side of the pair is the one
// that arrives as a single triangle.
bool adjustEdgeContact(btManifoldPoint& point, const btCollisionObjectWrapper* first, int firstPart, int firstIndex,
                       const btCollisionObjectWrapper* second, int secondPart, int secondIndex)
{
    if (second->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) {
        btAdjustInternalEdgeContacts(point, second, first, secondPart, secondIndex, bothSides);
    } else {
        btAdjustInternalEdgeContacts(point, first, second, firstPart, firstIndex, bothSides);
    }
    return false;
}

}  // namespace

std::unique_ptr<btTriangleInfoMap> smoothInternalEdges(btBvhTriangleMeshShape& shape, btCollisionObject& body)
{
    auto map = std::make_unique<btTriangleInfoMap>();
    btGenerateInternalEdgeInfo(&shape, map.get());
    body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    gContactAddedCallback = adjustEdgeContact;
    return map;
}

}  // namespace physics
