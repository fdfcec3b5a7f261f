// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/Flags.h"

#include <cmath>
#include <numbers>

#include "world/Course.h"
#include "world/Shapes.h"

namespace world {

namespace {

// Beyond the widest road's walls: the arches stand on every stage.
constexpr double postOffset = 13.0;
constexpr double beamLow = 7.0, beamHigh = 7.8;
constexpr double bannerLow = 7.8, bannerHigh = 10.6;

Vec3 anchor(const CheckpointPose& at, const FlagPlacement& p)
{
    return at.position - Vec3{checkpointHalfBox, checkpointHalfBox, checkpointHalfBox} + p.offset;
}

// Rotation about +y by the placement's angle, as the game applies it.
Vec3 turn(const Vec3& v, double degrees)
{
    const double a = degrees * std::numbers::pi / 180.0, c = std::cos(a), s = std::sin(a);
    return {c * v.x + s * v.z, v.y, -s * v.x + c * v.z};
}

// A world point and normal expressed in the flag model's own space.
void toModel(MeshPart& part, const CheckpointPose& at, const FlagPlacement& p)
{
    const Vec3 origin = anchor(at, p);
    for (Vec3& q : part.points) {
        const Vec3 d = q - origin;
        q = turn({d.x / p.scale.x, d.y / p.scale.y, d.z / p.scale.z}, -p.degrees);
    }
    for (Vec3& n : part.normals) n = turn({n.x * p.scale.x, n.y * p.scale.y, n.z * p.scale.z}, -p.degrees);
}

// Posts beyond the walls and the beam across, built on the road surface below the checkpoint.
MeshPart truss(const Vec3& ground, const Vec3& left, const Vec3& forward)
{
    MeshPart part;
    part.texture = "flag_truss";
    part.material.specular = {0.3, 0.3, 0.3};
    part.material.shininess = 20.0;
    const Vec3 up{0.0, 1.0, 0.0};
    for (double side : {1.0, -1.0}) {
        const Vec3 foot = ground + left * (side * postOffset);
        addBox(part, foot + up * ((beamHigh - 3.0) * 0.5), left * 0.5, up * ((beamHigh + 3.0) * 0.5), forward * 0.5,
               2.0);
    }
    addBox(part, ground + up * ((beamLow + beamHigh) * 0.5), left * (postOffset + 0.5),
           up * ((beamHigh - beamLow) * 0.5), forward * 0.4, 2.0);
    return part;
}

// The banner above the beam, its picture readable from both sides.
MeshPart banner(const Vec3& ground, const Vec3& left, const Vec3& forward, const char* picture)
{
    MeshPart part;
    part.texture = picture;
    part.material.ambient = {0.7, 0.7, 0.7};
    part.material.diffuse = {1.0, 1.0, 1.0};
    const Vec3 up{0.0, 1.0, 0.0};
    const double half = postOffset - 1.0;
    for (double facing : {-1.0, 1.0}) {
        const Vec3 n = forward * facing;
        const Vec3 front = ground + n * 0.45;
        // The viewer's right runs toward -left when facing along the road, +left when facing back.
        const Vec3 right = left * facing;
        const int a = part.addVertex(front - right * half + up * bannerLow, n, 0.0, 0.0);
        const int b = part.addVertex(front + right * half + up * bannerLow, n, 1.0, 0.0);
        const int c = part.addVertex(front + right * half + up * bannerHigh, n, 1.0, 1.0);
        const int d = part.addVertex(front - right * half + up * bannerHigh, n, 0.0, 1.0);
        part.addQuad(a, b, c, d);
    }
    return part;
}

} // namespace

fbx::OutputScene makeFlagScene(const CheckpointPose& at, const FlagPlacement& placement, const char* picture,
                               const std::string& textureFolder)
{
    const Vec3 ground = at.position - Vec3{0.0, 2.0, 0.0};
    const Vec3 forward = normalized({at.forward.x, 0.0, at.forward.z});
    MeshPart parts[] = {truss(ground, at.left, forward), banner(ground, at.left, forward, picture)};
    fbx::OutputScene scene;
    int k = 0;
    for (MeshPart& part : parts) {
        toModel(part, at, placement);
        scene.nodes.push_back(toSceneNode(part, std::string(picture) + "_" + std::to_string(k++), textureFolder));
    }
    return scene;
}

} // namespace world
