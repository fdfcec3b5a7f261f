// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cmath>

namespace world {

// A point or direction in world units, y up.
struct Vec3 {
    // The members default to zero, so `Vec3 u, v;` starts at the origin.
    double x = 0.0, y = 0.0, z = 0.0;

    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(double k) const { return {x * k, y * k, z * k}; }
    Vec3 operator-() const { return {-x, -y, -z}; }
};

inline double dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(const Vec3& a, const Vec3& b)
{
    // This is the right-handed cross product. The result is perpendicular to both inputs and has
    // length |a||b|sin θ.
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double length(const Vec3& a) { return std::sqrt(dot(a, a)); }
inline Vec3 normalized(const Vec3& a)
{
    const double l = length(a);
    // A zero-length input returns world up instead of dividing by zero, so callers always get a
    // unit vector.
    return l > 0.0 ? a * (1.0 / l) : Vec3{0.0, 1.0, 0.0};
}

} // namespace world
