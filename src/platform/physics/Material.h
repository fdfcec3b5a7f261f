#pragma once

namespace physics {

// Surface values of a shape; two touching shapes use the average of their values.
struct Material {
    float dynamicFriction = 0.0f;
    float staticFriction = 0.0f;
    float restitution = 0.0f;
};

}  // namespace physics
