// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <array>
#include <cmath>
#include <optional>
#include <vector>
#include "GeneratedWorld.h"
#include "math/BoundingBox.h"

namespace {

struct Point {
    double x, y, z;
    Point operator+(const Point& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Point operator-(const Point& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Point operator*(double k) const { return {x * k, y * k, z * k}; }
};

double dot(const Point& a, const Point& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Point cross(const Point& a, const Point& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// A triangle in its mesh's model space, corners in drawing order.
struct Triangle {
    Point a, b, c;
    std::array<Point, 3> normals; // the corners' lighting normals
    Point facing() const { return cross(b - a, c - a); } // its front side, by winding
    Point centre() const { return (a + b + c) * (1.0 / 3.0); }
};

std::vector<Triangle> trianglesOf(const Mesh& mesh)
{
    const auto point = [](const std::vector<float>& values, int32_t i) {
        return Point{values[4 * i], values[4 * i + 1], values[4 * i + 2]};
    };
    std::vector<Triangle> out;
    for (int32_t t = 0; t + 2 < mesh.indexCount; t += 3) {
        const int32_t* k = &mesh.indices[static_cast<std::size_t>(t)];
        out.push_back({point(mesh.positions, k[0]), point(mesh.positions, k[1]), point(mesh.positions, k[2]),
                       {point(mesh.normals, k[0]), point(mesh.normals, k[1]), point(mesh.normals, k[2])}});
    }
    return out;
}

// Distance along the ray to the triangle, when the ray meets it.
std::optional<double> rayHits(const Point& from, const Point& direction, const Triangle& t)
{
    const Point e1 = t.b - t.a, e2 = t.c - t.a, p = cross(direction, e2);
    const double det = dot(e1, p);
    if (std::abs(det) < 1e-12) return std::nullopt;
    const Point s = from - t.a;
    const double u = dot(s, p) / det;
    const Point q = cross(s, e1);
    const double v = dot(direction, q) / det, distance = dot(e2, q) / det;
    if (u < 0.0 || v < 0.0 || u + v > 1.0 || distance <= 1e-6) return std::nullopt;
    return distance;
}

BoundingBox boundsOf(const Mesh& mesh)
{
    BoundingBox box;
    box.extend(mesh.positions.data(), static_cast<std::size_t>(mesh.vertexCount));
    return box;
}

// The body, shifted and turned as the car drawing does, fills the physics box
// (3 wide, 1.3 high, 8.5 long around the chassis origin) give or take trim.
TEST(GeneratedCar, BodyFillsThePhysicsBoxOnceDrawn)
{
    const CarModel& car = content().car;
    ASSERT_GE(car.meshCount, 5);
    const BoundingBox body = boundsOf(car.meshes[0]);
    // Model +x is forward: drawn at car z = x - 0.5; model y at car y = y - 0.45; model z at car x = -z.
    EXPECT_NEAR(body.max.x - 0.5f, 4.25f, 0.15f);
    EXPECT_NEAR(body.min.x - 0.5f, -4.25f, 0.15f);
    EXPECT_NEAR(body.max.z, 1.5f, 0.1f);
    EXPECT_NEAR(body.min.z, -1.5f, 0.1f);
    EXPECT_GT(body.max.y - 0.45f, 0.6f);
    EXPECT_LT(body.min.y - 0.45f, -0.6f);
}

TEST(GeneratedCar, WheelsAreRadiusHalfAroundTheirOriginWithTheAxleAlongZ)
{
    const CarModel& car = content().car;
    for (int w = 1; w <= 4; ++w) {
        const BoundingBox b = boundsOf(car.meshes[w]);
        EXPECT_NEAR(b.max.y, 0.5f, 0.01f) << "wheel " << w;
        EXPECT_NEAR(b.min.y, -0.5f, 0.01f) << "wheel " << w;
        EXPECT_NEAR(b.max.x, 0.5f, 0.01f) << "wheel " << w;
        EXPECT_NEAR(b.min.x, -0.5f, 0.01f) << "wheel " << w;
        EXPECT_NEAR(b.max.z, -b.min.z, 0.01f) << "wheel " << w;
        EXPECT_LT(b.max.z, 0.35f) << "wheel " << w;
    }
}

// The hubs where the game draws the wheels, in the body's model space: the physics hangs
// them at (+-1.5, 2.15, +-3) on the chassis, the drawing moves them by (-+0.1, -2.9, -0.7 or
// 0.5), and the body is drawn 0.45 lower and 0.5 further back with its x along the car.
const Point hubs[4] = {{2.8, -0.3, -1.4}, {2.8, -0.3, 1.4}, {-2.0, -0.3, -1.4}, {-2.0, -0.3, 1.4}};

// The meshes the game draws with the chassis: the body and the parts after the wheels.
std::vector<Triangle> chassisTriangles()
{
    const CarModel& car = content().car;
    std::vector<Triangle> all;
    for (int i = 0; i < car.meshCount; ++i) {
        if (i >= 1 && i <= 4) continue;
        const std::vector<Triangle> part = trianglesOf(car.meshes[static_cast<std::size_t>(i)]);
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// The game lights the car with colour tracking on, so a part without a picture would be white.
TEST(GeneratedCar, IsARallyCarOfAFewThousandTrianglesEveryPartWithAPicture)
{
    const CarModel& car = content().car;
    ASSERT_GE(car.meshCount, 6) << "body, four wheels and at least one more part";
    int triangles = 0;
    for (int i = 0; i < car.meshCount; ++i) {
        const Mesh& mesh = car.meshes[static_cast<std::size_t>(i)];
        EXPECT_TRUE(mesh.textured) << "mesh " << i;
        EXPECT_GT(mesh.indexCount, 0) << "mesh " << i;
        triangles += mesh.indexCount / 3;
    }
    EXPECT_LE(triangles, 3000);
    EXPECT_GE(triangles, 1000) << "too few for arches, glass, lights and rims";
}

// Culling keeps the side the winding makes the front, lighting uses the normals: both must
// agree, and point out of the car. A ray leaving a face's front may meet faces of its own
// part, but the first one only from outside (else the face is hidden in the part) and the
// last one from inside (else the face looks into a part turned inside out).
TEST(GeneratedCar, EveryFaceTurnsItsFrontOutOfTheCar)
{
    const CarModel& car = content().car;
    for (int i = 0; i < car.meshCount; ++i) {
        const std::vector<Triangle> part = trianglesOf(car.meshes[static_cast<std::size_t>(i)]);
        int hidden = 0, inward = 0, mislit = 0;
        for (const Triangle& t : part) {
            const Point front = t.facing();
            for (const Point& n : t.normals) mislit += dot(front, n) <= 0.0;
            const Point direction = front * (1.0 / std::sqrt(dot(front, front)));
            const Point from = t.centre() + direction * 1e-4;
            double nearest = 0.0, farthest = 0.0;
            const Triangle *first = nullptr, *last = nullptr;
            for (const Triangle& other : part) {
                const auto distance = rayHits(from, direction, other);
                if (!distance) continue;
                if (first == nullptr || *distance < nearest) nearest = *distance, first = &other;
                if (last == nullptr || *distance > farthest) farthest = *distance, last = &other;
            }
            hidden += first != nullptr && dot(first->facing(), direction) > 0.0;
            inward += last != nullptr && dot(last->facing(), direction) < 0.0;
        }
        EXPECT_EQ(mislit, 0) << "mesh " << i << ": corners lit from the back of their triangle";
        EXPECT_EQ(hidden, 0) << "mesh " << i << ": triangles inside their part";
        EXPECT_EQ(inward, 0) << "mesh " << i << ": triangles facing into their part";
    }
}

// Each wheel turns inside its arch: nothing of the chassis reaches into the space the wheel
// sweeps, and the arch closes over it just above the tyre.
TEST(GeneratedCar, WheelsTurnFreelyUnderTheirArches)
{
    const std::vector<Triangle> chassis = chassisTriangles();
    constexpr int steps = 8;
    for (const Point& hub : hubs) {
        int intruding = 0;
        for (const Triangle& t : chassis)
            for (int i = 0; i <= steps; ++i)
                for (int j = 0; i + j <= steps; ++j) {
                    const double u = double(i) / steps, v = double(j) / steps;
                    const Point p = t.a + (t.b - t.a) * u + (t.c - t.a) * v - hub;
                    intruding += std::hypot(p.x, p.y) < 0.53 && std::abs(p.z) < 0.23;
                }
        EXPECT_EQ(intruding, 0) << "wheel at x " << hub.x << ", z " << hub.z;
        std::optional<double> above;
        for (const Triangle& t : chassis) {
            const auto distance = rayHits(hub + Point{0.0, 0.5, 0.0}, {0.0, 1.0, 0.0}, t);
            if (distance && (!above || *distance < *above)) above = distance;
        }
        ASSERT_TRUE(above.has_value()) << "no arch over the wheel at x " << hub.x << ", z " << hub.z;
        EXPECT_LT(*above, 0.3) << "wheel at x " << hub.x << ", z " << hub.z;
    }
}

} // namespace
