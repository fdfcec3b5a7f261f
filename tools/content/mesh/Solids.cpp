// SPDX-License-Identifier: GPL-3.0-or-later
#include "mesh/Solids.h"

#include <cmath>
#include <numbers>

namespace world {

namespace {

// Two unit directions spanning the plane across `axis`.
void planeAxes(const Vec3& axis, Vec3& u, Vec3& v)
{
    // The helper must not be nearly parallel to `axis`, or the cross product would be tiny and its
    // direction unstable, so world y is swapped for world x once |axis.y| reaches 0.9. u is
    // perpendicular to both; v = axis × u completes the pair, and it is unit length when `axis` is
    // unit length.
    const Vec3 helper = std::abs(axis.y) < 0.9 ? Vec3{0.0, 1.0, 0.0} : Vec3{1.0, 0.0, 0.0};
    u = normalized(cross(helper, axis));
    v = normalized(cross(axis, u));
}

} // namespace

// Each face adds its own vertices with the face normal, so neighbouring faces share no vertices
// and shade flat. Texture coordinates come from world positions projected on u and v, so coplanar
// faces line up. For example, a corner at y = 3 on a wall with tile 2 gets v = 1.5.
void addFace(MeshPart& part, const std::vector<Vec3>& corners, const Vec3& normal, double tile)
{
    Vec3 u, v;
    planeAxes(normal, u, v);
    // Vertical faces run their texture upright: v along world y.
    if (std::abs(normal.y) < 0.5) {
        u = normalized(cross(Vec3{0.0, 1.0, 0.0}, normal));
        v = {0.0, 1.0, 0.0};
    }
    std::vector<int> ids;
    for (const Vec3& c : corners) ids.push_back(part.addVertex(c, normal, dot(c, u) / tile, dot(c, v) / tile));
    // The polygon is split as a fan from the first corner, which is why it must be convex. Four
    // corners give triangles (0,1,2) and (0,2,3). With fewer than three corners, no triangle is
    // added.
    for (std::size_t i = 1; i + 1 < ids.size(); ++i) part.addTriangle(ids[0], ids[i], ids[i + 1]);
}

void addBox(MeshPart& part, const Vec3& centre, const Vec3& halfX, const Vec3& halfY, const Vec3& halfZ,
            double tile)
{
    const Vec3 axes[3] = {halfX, halfY, halfZ};
    // Each axis gives the two faces at centre ± that half vector, spanned by the other two half
    // vectors in cyclic order. Six faces make 24 vertices and 12 triangles.
    for (int a = 0; a < 3; ++a) {
        const Vec3& n = axes[a];
        const Vec3& s = axes[(a + 1) % 3];
        const Vec3& t = axes[(a + 2) % 3];
        for (double side : {1.0, -1.0}) {
            const Vec3 c = centre + n * side;
            addFace(part, {c - s - t, c + s - t, c + s + t, c - s + t}, normalized(n * side), tile);
        }
    }
}

void addBlock(MeshPart& part, const Vec3& low, const Vec3& high, double tile)
{
    // For example, low (0,0,0) and high (2,4,6) give centre (1,2,3) and half vectors (1,0,0),
    // (0,2,0) and (0,0,3).
    const Vec3 half = (high - low) * 0.5;
    addBox(part, (low + high) * 0.5, {half.x, 0.0, 0.0}, {0.0, half.y, 0.0}, {0.0, 0.0, half.z}, tile);
}

void addTube(MeshPart& part, const Vec3& base, const Vec3& axis, double bottom, double top, int sides, bool caps,
             double vTile)
{
    Vec3 u, v;
    const Vec3 up = normalized(axis);
    planeAxes(up, u, v);
    const double height = length(axis);
    // The side normal leans toward the axis by the taper.
    const double lean = (bottom - top) / height;
    std::vector<int> ring;
    // The loop runs to i == sides, repeating the first direction with s = 1 instead of 0, so the
    // texture wraps once without a jump at the seam. Entries alternate bottom then top: ring[2i]
    // is bottom and ring[2i+1] is top.
    for (int i = 0; i <= sides; ++i) {
        const double a = 2.0 * std::numbers::pi * i / sides;
        const Vec3 out = u * std::cos(a) + v * std::sin(a);
        const Vec3 n = normalized(out + up * lean);
        const double s = static_cast<double>(i) / sides;
        ring.push_back(part.addVertex(base + out * bottom, n, s, 0.0));
        ring.push_back(part.addVertex(base + axis + out * top, n, s, height / vTile));
    }
    for (int i = 0; i < sides; ++i) {
        const int b0 = ring[2 * i], t0 = ring[2 * i + 1], b1 = ring[2 * i + 2], t1 = ring[2 * i + 3];
        // With top 0 all top vertices meet at the apex, which would make this triangle degenerate,
        // so it is skipped.
        if (top > 0.0) part.addTriangle(t0, b1, t1);
        part.addTriangle(b0, b1, t0);
    }
    if (!caps) return;
    // Caps use `sides` corners without the repeated seam point. The bottom cap faces -up, and the
    // top cap is skipped for a cone.
    std::vector<Vec3> low, high;
    for (int i = 0; i < sides; ++i) {
        const double a = 2.0 * std::numbers::pi * i / sides;
        const Vec3 out = u * std::cos(a) + v * std::sin(a);
        low.push_back(base + out * bottom);
        high.push_back(base + axis + out * top);
    }
    addFace(part, low, -up, vTile);
    if (top > 0.0) addFace(part, high, up, vTile);
}

} // namespace world
