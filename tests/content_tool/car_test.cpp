#include <gtest/gtest.h>
#include "GeneratedWorld.h"
#include "math/BoundingBox.h"

namespace {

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

} // namespace
