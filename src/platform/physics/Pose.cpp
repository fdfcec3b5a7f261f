#include "platform/physics/Pose.h"
#include <cmath>

namespace physics {

Quat quatFromAngleAxis(float degrees, const Vec3& axis)
{
    const float half = degrees * 0.017453292f * 0.5f;
    const float s = std::sin(half);
    return Quat{axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

}  // namespace physics
