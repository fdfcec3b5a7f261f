// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>

#include "platform/fbx/ObjectGraph.h"

// A node's transform from its properties, as the file format defines it:
// T * Roff * Rp * Rpre * R * Rpost^-1 * Rp^-1 * Soff * Sp * S * Sp^-1,
// with R from "Lcl Rotation" in the node's rotation order.
namespace fbx {

// Column-major 4x4 doubles, translation in elements 12 to 14.
using Matrix = std::array<double, 16>;

Matrix identityMatrix();
Matrix multiply(const Matrix& a, const Matrix& b);

// The node's transform relative to its parent, at time 0 (no animation is read).
Matrix localTransform(const ObjectGraph& graph, const Object& model);

// The transform of the node's attached geometry relative to the node:
// "GeometricTranslation" * "GeometricRotation" * "GeometricScaling". It moves the
// geometry only; the node's children do not inherit it.
Matrix geometricTransform(const ObjectGraph& graph, const Object& model);

} // namespace fbx
