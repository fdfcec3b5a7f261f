// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace physics {

// Surface values of a shape; two touching shapes use the average of their values. The solver
// has one friction coefficient, the dynamic one; the static value is kept as given.
struct Material {
    float dynamicFriction = 0.0f;
    float staticFriction = 0.0f;
    float restitution = 0.0f;
};

}  // namespace physics
