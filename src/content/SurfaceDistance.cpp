// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/SurfaceDistance.h"
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

struct Point {
    double x, y, z;
};

Point operator-(const Point& a, const Point& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Point operator+(const Point& a, const Point& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Point operator*(const Point& a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double dot(const Point& a, const Point& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Positions take four floats per vertex; only x, y and z are read, widened to double.
Point vertexAt(const Mesh& mesh, int32_t v)
{
    const float* p = &mesh.positions[4 * static_cast<std::size_t>(v)];
    return {p[0], p[1], p[2]};
}

// The point of triangle abc nearest to p (by the regions of the triangle's corners and edges).
Point nearestOnTriangle(const Point& p, const Point& a, const Point& b, const Point& c)
{
    // The tests go region by region: first the corners a, b and c, then the edges ab, ac and bc,
    // and last the face. There, vb and vc over the sum va + vb + vc weight the edges from a.
    const Point ab = b - a, ac = c - a, ap = p - a;
    const double d1 = dot(ab, ap), d2 = dot(ac, ap);
    // Example: for a=(0,0,0), b=(1,0,0), c=(0,1,0) and p=(-1,-1,5), d1 = d2 = -1, so a is nearest.
    if (d1 <= 0 && d2 <= 0) return a;
    const Point bp = p - b;
    const double d3 = dot(ab, bp), d4 = dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const double vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const Point cp = p - c;
    const double d5 = dot(ab, cp), d6 = dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const double vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const double va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const double denominator = va + vb + vc;
    if (denominator == 0.0) return a;  // a degenerate triangle: its first corner stands for it
    return a + ab * (vb / denominator) + ac * (vc / denominator);
}

// Distance from p to the nearest triangle of `list`; infinite for an empty list.
double distanceToList(const Mesh& mesh, const std::vector<int32_t>& list, const Point& p)
{
    double nearest = std::numeric_limits<double>::infinity();
    // Only whole triangles count, and a trailing one or two indices are skipped. The search stops
    // at exactly 0, which no triangle can beat.
    for (std::size_t t = 0; t + 2 < list.size(); t += 3) {
        const Point q = nearestOnTriangle(p, vertexAt(mesh, list[t]), vertexAt(mesh, list[t + 1]),
                                          vertexAt(mesh, list[t + 2]));
        nearest = std::min(nearest, std::sqrt(dot(p - q, p - q)));
        if (nearest == 0.0) break;
    }
    return nearest;
}

// The farthest the corners, edge middles and centres of `from`'s triangles lie from `to`.
double farthestFrom(const Mesh& mesh, const std::vector<int32_t>& from, const std::vector<int32_t>& to)
{
    double farthest = 0.0;
    for (std::size_t t = 0; t + 2 < from.size(); t += 3) {
        const Point a = vertexAt(mesh, from[t]), b = vertexAt(mesh, from[t + 1]), c = vertexAt(mesh, from[t + 2]);
        // Seven samples per triangle: three corners, three edge middles and the centre. Points
        // between them are not measured.
        for (const Point& p : {a, b, c, (a + b) * 0.5, (b + c) * 0.5, (c + a) * 0.5, (a + b + c) * (1.0 / 3.0)}) {
            farthest = std::max(farthest, distanceToList(mesh, to, p));
        }
    }
    return farthest;
}

}  // namespace

float surfaceDistance(const Mesh& mesh, const std::vector<int32_t>& a, const std::vector<int32_t>& b)
{
    // Taking the larger one-way distance makes the result independent of the order of a and b. An
    // empty list gives 0 from its own side and infinity from the other, unless both are empty.
    return static_cast<float>(std::max(farthestFrom(mesh, a, b), farthestFrom(mesh, b, a)));
}
