// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cmath>

// A point or direction in single precision. Arithmetic works on x, y, z only;
// every vector an operation creates has w = 1, in-place operations keep w.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    Vector4() = default;
    Vector4(float x, float y, float z) : x(x), y(y), z(z), w(1.0f) {}

    Vector4 operator-(const Vector4& b) const { return Vector4(x - b.x, y - b.y, z - b.z); }

    Vector4& operator+=(const Vector4& b)
    {
        x += b.x;
        y += b.y;
        z += b.z;
        return *this;
    }

    float length() const { return std::sqrt(x * x + y * y + z * z); }

    void normalize()
    {
        const float len = length();
        if (len == 0.0f) {
            return;
        }
        x /= len;
        y /= len;
        z /= len;
    }

    Vector4 scaled(float s) const { return Vector4(x * s, y * s, z * s); }
};
