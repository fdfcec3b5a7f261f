// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cmath>
#include <functional>
#include "content/Mesh.h"

// Synthetic ground meshes for driving tests: a grid over (u, v) in [0, 1]^2 mapped to world
// points, every triangle wound to face up.
inline Mesh gridMesh(int cellsU, int cellsV, const std::function<Vector4(float, float)>& place)
{
    Mesh mesh;
    for (int i = 0; i <= cellsU; ++i) {
        for (int j = 0; j <= cellsV; ++j) {
            const Vector4 p = place(float(i) / float(cellsU), float(j) / float(cellsV));
            mesh.positions.insert(mesh.positions.end(), {p.x, p.y, p.z, 1.0f});
        }
    }
    auto at = [&](int i, int j) { return i * (cellsV + 1) + j; };
    auto point = [&](int v) { return Vector4(mesh.positions[4 * v], mesh.positions[4 * v + 1], mesh.positions[4 * v + 2]); };
    auto addFacingUp = [&](int a, int b, int c) {
        const Vector4 e1 = point(b) - point(a);
        const Vector4 e2 = point(c) - point(a);
        const float normalY = e1.z * e2.x - e1.x * e2.z;
        mesh.indices.insert(mesh.indices.end(), {a, normalY >= 0.0f ? b : c, normalY >= 0.0f ? c : b});
    };
    for (int i = 0; i < cellsU; ++i) {
        for (int j = 0; j < cellsV; ++j) {
            addFacingUp(at(i, j), at(i, j + 1), at(i + 1, j));
            addFacingUp(at(i + 1, j), at(i, j + 1), at(i + 1, j + 1));
        }
    }
    mesh.vertexCount = int32_t(mesh.positions.size() / 4);
    mesh.indexCount = int32_t(mesh.indices.size());
    return mesh;
}

// A flat square of side `size` centred on the origin at height 0.
inline Mesh flatGround(float size = 4000.0f)
{
    return gridMesh(80, 80, [size](float u, float v) { return Vector4((u - 0.5f) * size, 0.0f, (v - 0.5f) * size); });
}

// A slope rising by `grade` per unit towards world -x, 0 at x = 0.
inline Mesh slopeGround(float grade, float size = 4000.0f)
{
    return gridMesh(80, 80, [=](float u, float v) {
        const float x = (u - 0.5f) * size;
        return Vector4(x, -grade * x, (v - 0.5f) * size);
    });
}

// A ring road around the origin of mid radius `radius` and `width`, its outer edge raised by
// `bank` per unit across.
inline Mesh bankedRing(float radius, float width, float bank)
{
    return gridMesh(8, 256, [=](float u, float v) {
        const float r = radius + (u - 0.5f) * width;
        const float angle = v * 6.2831853f;
        return Vector4(r * std::cos(angle), bank * (r - radius), r * std::sin(angle));
    });
}

// A wall standing on the ground (y = 0), 4 high, along z = side(x) from x = fromX to
// x = toX, in faces 4 units long as the course's walls are built.
inline Mesh wallAlong(float fromX, float toX, const std::function<float(float)>& side)
{
    return gridMesh(int(std::fabs(fromX - toX) / 4.0f), 1, [=](float u, float v) {
        const float x = fromX + (toX - fromX) * u;
        return Vector4(x, v * 5.0f - 1.0f, side(x));
    });
}
