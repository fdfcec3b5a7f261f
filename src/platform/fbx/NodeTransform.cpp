// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fbx/NodeTransform.h"

#include <cmath>
#include <numbers>

namespace fbx {

namespace {

using Vec3 = std::array<double, 3>;

// Column-major, so the offsets go into the last column.
Matrix translation(const Vec3& t)
{
    Matrix m = identityMatrix();
    m[12] = t[0];
    m[13] = t[1];
    m[14] = t[2];
    return m;
}

Matrix scaling(const Vec3& s)
{
    // The diagonal elements are 0, 5 and 10.
    Matrix m = identityMatrix();
    m[0] = s[0];
    m[5] = s[1];
    m[10] = s[2];
    return m;
}

Vec3 negated(const Vec3& v)
{
    return {-v[0], -v[1], -v[2]};
}

// Rotation by the given degrees about one axis (0 x, 1 y, 2 z).
Matrix axisRotation(int axis, double degrees)
{
    const double radians = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    // a and b are the other two axes in cyclic order: x gives y, z; y gives z, x; z gives x, y.
    // Element 4 * col + row means sin lands at row b of column a. For z that is m[1] = s and m[4]
    // = -s, the usual right-handed rotation.
    const int a = (axis + 1) % 3;
    const int b = (axis + 2) % 3;
    Matrix m = identityMatrix();
    m[4 * a + a] = c;
    m[4 * b + b] = c;
    m[4 * a + b] = s;
    m[4 * b + a] = -s;
    return m;
}

// Euler rotation applying the axes in the given order (first axis first).
Matrix eulerRotation(const Vec3& degrees, const std::array<int, 3>& order)
{
    Matrix m = identityMatrix();
    for (int axis : order) {
        // Each new axis multiplies on the left. Order {0, 1, 2} therefore yields Rz * Ry * Rx,
        // which rotates a column vector about x first.
        m = multiply(axisRotation(axis, degrees[axis]), m);
    }
    return m;
}

// The rotation orders by their stored number: XYZ, XZY, YZX, YXZ, ZXY, ZYX;
// spheric XYZ (6) and unknown values rotate as XYZ.
std::array<int, 3> rotationOrder(int stored)
{
    static constexpr std::array<std::array<int, 3>, 6> orders = {
        {{0, 1, 2}, {0, 2, 1}, {1, 2, 0}, {1, 0, 2}, {2, 0, 1}, {2, 1, 0}}};
    // Negative values, 6 and anything larger all fall back to the first order.
    return stored >= 0 && stored < 6 ? orders[stored] : orders[0];
}

Matrix transposed(const Matrix& m)
{
    Matrix t;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            t[4 * c + r] = m[4 * r + c];
        }
    }
    return t;
}

// The node's rotation order, which its geometric rotation follows as well.
std::array<int, 3> rotationOrder(const ObjectGraph& graph, const Object& model)
{
    // The stored number is truncated to an int, so 2.0 selects YZX.
    return rotationOrder(static_cast<int>(graph.number(model, "RotationOrder", 0.0)));
}

} // namespace

Matrix identityMatrix()
{
    return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

Matrix multiply(const Matrix& a, const Matrix& b)
{
    // Element (row r, column c) of a * b sums a(r, k) * b(k, c), both read column-major.
    Matrix m{};
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k) {
                sum += a[4 * k + r] * b[4 * c + k];
            }
            m[4 * c + r] = sum;
        }
    }
    return m;
}

Matrix localTransform(const ObjectGraph& graph, const Object& model)
{
    const Vec3 zero = {0.0, 0.0, 0.0};
    const Vec3 rotationPivot = graph.vector(model, "RotationPivot", zero);
    const Vec3 scalingPivot = graph.vector(model, "ScalingPivot", zero);
    const auto order = rotationOrder(graph, model);
    // Pre- and post-rotation always use XYZ, whatever the node's own order.
    const Matrix preRotation = eulerRotation(graph.vector(model, "PreRotation", zero), rotationOrder(0));
    const Matrix postRotation = eulerRotation(graph.vector(model, "PostRotation", zero), rotationOrder(0));
    const Matrix parts[] = {
        translation(graph.vector(model, "Lcl Translation", zero)),
        translation(graph.vector(model, "RotationOffset", zero)),
        translation(rotationPivot),
        preRotation,
        eulerRotation(graph.vector(model, "Lcl Rotation", zero), order),
        transposed(postRotation),
        translation(negated(rotationPivot)),
        translation(graph.vector(model, "ScalingOffset", zero)),
        translation(scalingPivot),
        scaling(graph.vector(model, "Lcl Scaling", {1.0, 1.0, 1.0})),
        translation(negated(scalingPivot)),
    };
    Matrix result = identityMatrix();
    for (const Matrix& part : parts) {
        // Multiplying on the right keeps the parts in written order, so the last one (Sp^-1) acts
        // first on a point.
        result = multiply(result, part);
    }
    return result;
}

Matrix geometricTransform(const ObjectGraph& graph, const Object& model)
{
    const Vec3 zero = {0.0, 0.0, 0.0};
    const Matrix translated = translation(graph.vector(model, "GeometricTranslation", zero));
    const Matrix rotated = eulerRotation(graph.vector(model, "GeometricRotation", zero), rotationOrder(graph, model));
    // T * R * S: a vertex is scaled first, then rotated in the node's order, then moved.
    return multiply(multiply(translated, rotated), scaling(graph.vector(model, "GeometricScaling", {1.0, 1.0, 1.0})));
}

} // namespace fbx
