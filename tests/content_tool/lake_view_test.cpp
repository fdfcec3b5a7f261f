// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>
#include "GeneratedWorld.h"
#include "app/Camera.h"
#include "physics/CarCamera.h"

namespace {

using Point = std::array<double, 3>;

Point minus(const Point& a, const Point& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Point plus(const Point& a, const Point& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
Point scaled(const Point& a, double s) { return {a[0] * s, a[1] * s, a[2] * s}; }
double dot(const Point& a, const Point& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Point cross(const Point& a, const Point& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
Point unit(const Point& a) { return scaled(a, 1.0 / std::sqrt(dot(a, a))); }

// The animated water's rectangle on the lake's surface.
constexpr double waterY = -875.0, waterMinX = 3029.0, waterMaxX = 3785.0, waterMinZ = 629.0, waterMaxZ = 1385.0;

// Whether the segment passes through the triangle strictly between its ends, entering it from
// its front (counter-clockwise) side: the game culls faces turned away from the eye.
bool segmentCrossesTriangle(const Point& from, const Point& to, const Point& a, const Point& b, const Point& c)
{
    const Point d = minus(to, from), e1 = minus(b, a), e2 = minus(c, a);
    const Point h = cross(d, e2);
    const double det = dot(e1, h);
    if (det < 1e-12) return false;
    const Point s = minus(from, a);
    const double u = dot(s, h) / det;
    if (u < 0.0 || u > 1.0) return false;
    const Point q = cross(s, e1);
    const double v = dot(d, q) / det;
    if (v < 0.0 || u + v > 1.0) return false;
    const double t = dot(e2, q) / det;
    return t > 1e-6 && t < 1.0 - 1e-6;
}

// Every triangle of the world but the water's, filed in a grid of columns over the ground
// plan by their bounds, so that a line of sight is tested only against the columns it
// crosses.
class Obstacles {
public:
    Obstacles()
    {
        const LoadedContent& c = content();
        for (const Mesh& mesh : c.world.meshes) {
            if (mesh.textured && c.table.names[mesh.textureIndex].find("wasser") != std::string::npos) continue;
            for (int t = 0; t + 2 < mesh.indexCount; t += 3) {
                std::array<Point, 3> tri;
                for (int k = 0; k < 3; ++k) {
                    const float* p = &mesh.positions[4 * static_cast<std::size_t>(mesh.indices[t + k])];
                    tri[k] = {p[0], p[1], p[2]};
                }
                triangles_.push_back(tri);
            }
        }
        for (const auto& tri : triangles_) {
            for (int k = 0; k < 3; ++k) {
                low_ = std::min({low_, tri[k][0], tri[k][2]});
                high_ = std::max({high_, tri[k][0], tri[k][2]});
            }
        }
        count_ = static_cast<int>((high_ - low_) / cell) + 1;
        columns_.resize(static_cast<std::size_t>(count_) * count_);
        for (std::size_t i = 0; i < triangles_.size(); ++i) {
            const auto& tri = triangles_[i];
            const int x0 = column(std::min({tri[0][0], tri[1][0], tri[2][0]}));
            const int x1 = column(std::max({tri[0][0], tri[1][0], tri[2][0]}));
            const int z0 = column(std::min({tri[0][2], tri[1][2], tri[2][2]}));
            const int z1 = column(std::max({tri[0][2], tri[1][2], tri[2][2]}));
            for (int z = z0; z <= z1; ++z)
                for (int x = x0; x <= x1; ++x) columns_[static_cast<std::size_t>(z) * count_ + x].push_back(i);
        }
        tested_.assign(triangles_.size(), 0);
    }

    // Whether any triangle lies across the segment: walks the columns its ground plan passes
    // through, in order.
    bool block(const Point& from, const Point& to)
    {
        ++stamp_;
        const double dx = to[0] - from[0], dz = to[2] - from[2];
        int x = column(from[0]), z = column(from[2]);
        const int stepX = dx > 0 ? 1 : -1, stepZ = dz > 0 ? 1 : -1;
        auto firstCrossing = [&](double start, double delta, int at) {
            if (delta == 0.0) return 1e30;
            const double edge = low_ + (at + (delta > 0 ? 1 : 0)) * cell;
            return (edge - start) / delta;
        };
        double nextX = firstCrossing(from[0], dx, x), nextZ = firstCrossing(from[2], dz, z);
        const double spanX = dx == 0.0 ? 1e30 : cell / std::abs(dx), spanZ = dz == 0.0 ? 1e30 : cell / std::abs(dz);
        while (true) {
            for (std::size_t i : columns_[static_cast<std::size_t>(z) * count_ + x]) {
                if (tested_[i] == stamp_) continue;
                tested_[i] = stamp_;
                const auto& tri = triangles_[i];
                if (segmentCrossesTriangle(from, to, tri[0], tri[1], tri[2])) return true;
            }
            if (std::min(nextX, nextZ) > 1.0) return false; // the segment ends in this column
            if (nextX < nextZ) {
                x += stepX;
                nextX += spanX;
            } else {
                z += stepZ;
                nextZ += spanZ;
            }
            if (x < 0 || z < 0 || x >= count_ || z >= count_) return false;
        }
    }

private:
    static constexpr double cell = 32.0;
    int column(double v) const { return std::clamp(static_cast<int>((v - low_) / cell), 0, count_ - 1); }

    std::vector<std::array<Point, 3>> triangles_;
    std::vector<std::vector<std::size_t>> columns_;
    std::vector<unsigned> tested_;
    unsigned stamp_ = 0;
    double low_ = 1e30, high_ = -1e30;
    int count_ = 0;
};

Point toPoint(const Vector4& v) { return {v.x, v.y, v.z}; }

// The chase camera over a car standing level on the road, placed by the game's own camera
// code, with the game's 45-degree 4:3 perspective reaching 5000 far.
struct ChaseView {
    Point car, ahead, eye, forward, side, up;

    ChaseView(const CentrePoint& at, const CentrePoint& next)
    {
        car = {at.x, at.y + 1.35, at.z}; // the body rests 1.35 over the road
        ahead = unit({next.x - at.x, 0.0, next.z - at.z});
        // The car's frame: columns left, up, forward.
        const Point axes[3] = {{ahead[2], 0.0, -ahead[0]}, {0.0, 1.0, 0.0}, ahead};
        physics::Pose pose;
        pose.position = {static_cast<float>(car[0]), static_cast<float>(car[1]), static_cast<float>(car[2])};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) pose.rotation.m[r][c] = static_cast<float>(axes[c][r]);
        Camera camera;
        placeCarCamera(camera, pose, CameraView::NearChase);
        eye = toPoint(camera.eye);
        forward = unit(minus(toPoint(camera.center), eye));
        side = unit(cross(forward, {0.0, 1.0, 0.0}));
        up = cross(side, forward);
    }

    // The direction through the window at (sx, sy), each from -1 to 1.
    Point through(double sx, double sy) const
    {
        const double half = std::tan(22.5 * std::numbers::pi / 180.0);
        return plus(forward, plus(scaled(side, sx * half * 4.0 / 3.0), scaled(up, sy * half)));
    }

    // Whether the car's body, boxed generously (it is 8.5 long and 3 wide), hides `p`.
    bool hiddenByCar(const Point& p) const
    {
        const Point left = {ahead[2], 0.0, -ahead[0]};
        const Point axes[3] = {left, {0.0, 1.0, 0.0}, ahead};
        const Point low = {-1.8, -1.5, -4.6}, high = {1.8, 1.3, 4.6};
        double enter = 0.0, leave = 1.0;
        for (int k = 0; k < 3; ++k) {
            const double from = dot(minus(eye, car), axes[k]), step = dot(minus(p, car), axes[k]) - from;
            if (std::abs(step) < 1e-12) {
                if (from < low[k] || from > high[k]) return false;
                continue;
            }
            const double a = (low[k] - from) / step, b = (high[k] - from) / step;
            enter = std::max(enter, std::min(a, b));
            leave = std::min(leave, std::max(a, b));
        }
        return enter <= leave;
    }
};

// The share of the chase camera's picture that shows the lake's water: a grid of lines of
// sight through the window, counting those that reach the water's rectangle within the far
// plane with neither the car nor any other mesh in the way.
double waterShare(const ChaseView& view, Obstacles& obstacles)
{
    constexpr int columns = 48, rows = 36;
    int water = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const Point d = view.through((c + 0.5) / columns * 2.0 - 1.0, (r + 0.5) / rows * 2.0 - 1.0);
            if (d[1] >= 0.0) continue;
            const Point p = plus(view.eye, scaled(d, (waterY - view.eye[1]) / d[1]));
            if (p[0] < waterMinX || p[0] > waterMaxX || p[2] < waterMinZ || p[2] > waterMaxZ) continue;
            if (dot(minus(p, view.eye), view.forward) > 5000.0) continue;
            if (!view.hiddenByCar(p) && !obstacles.block(view.eye, p)) ++water;
        }
    }
    return static_cast<double>(water) / (columns * rows);
}

struct ViewShare {
    double distance, share;
};

struct Stretch {
    double from = 0.0, length = 0.0, meanShare = 0.0;
};

// The longest run of consecutive views that each show at least `enough` water.
Stretch longestStretch(const std::vector<ViewShare>& views, double enough)
{
    Stretch best;
    std::size_t first = 0;
    for (std::size_t i = 0; i < views.size(); ++i) {
        if (views[i].share < enough) {
            first = i + 1;
            continue;
        }
        const double length = views[i].distance - views[first].distance;
        if (length <= best.length) continue;
        double sum = 0.0;
        for (std::size_t k = first; k <= i; ++k) sum += views[k].share;
        best = {views[first].distance, length, sum / static_cast<double>(i - first + 1)};
    }
    return best;
}

// Coming down toward the lake, the water fills a good part of the chase camera's picture
// for a stretch of road: nothing of the world (terrain, walls, trees, the road itself)
// stands in the lines of sight to it.
TEST(GeneratedCourse, TheLakeFillsPartOfThePictureAlongAStretchOfRoad)
{
    ASSERT_TRUE(content().imported);
    Obstacles obstacles;
    const std::vector<CentrePoint> line = centreLine(content().world.meshes[roadMesh]);
    ASSERT_GT(line.size(), 1000u);
    constexpr std::size_t step = 5; // centre-line points, 20 units of road
    std::vector<ViewShare> views;
    for (std::size_t i = 0; i + step < line.size(); i += step) {
        views.push_back({line[i].distance, waterShare(ChaseView(line[i], line[i + step]), obstacles)});
    }
    const auto byShare = [](const ViewShare& a, const ViewShare& b) { return a.share < b.share; };
    const ViewShare best = *std::max_element(views.begin(), views.end(), byShare);
    constexpr double enough = 0.04; // of the picture
    const Stretch stretch = longestStretch(views, enough);
    EXPECT_GE(stretch.length, 200.0) << "the water fills " << enough * 100
                                     << "% of the picture along too short a stretch";
    std::printf("lake: at least %.0f%% of the picture along %.0f units of road from %.0f (%.1f%% on average there); "
                "at most %.1f%% at %.0f\n",
                enough * 100, stretch.length, stretch.from, stretch.meanShare * 100, best.share * 100, best.distance);
}

} // namespace
