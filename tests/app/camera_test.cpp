// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <cmath>
#include "app/Camera.h"
#include "platform/display.h"

namespace {

constexpr float pi = 3.14159265358979f;

TEST(Camera, ResetPose)
{
    Camera camera;
    camera.pitch = 0.3f;
    // The pitch is set before reset to check that reset leaves it alone.
    camera.reset(Vector4(3960.0f, 34.5f, 0.0f));
    EXPECT_FLOAT_EQ(camera.eye.x, 3960.0f);
    EXPECT_FLOAT_EQ(camera.eye.y, 50.0f);
    EXPECT_FLOAT_EQ(camera.center.x, 3961.0f);
    EXPECT_FLOAT_EQ(camera.center.y, 46.0f);
    EXPECT_FLOAT_EQ(camera.up.y, 1.0f);
    EXPECT_FLOAT_EQ(camera.yaw, pi);
    EXPECT_FLOAT_EQ(camera.pitch, 0.3f); // left as it was
}

TEST(Camera, ForwardAtFiftyFramesMovesFourUnitsAndRecomputesCenter)
{
    Camera camera;
    camera.reset(Vector4(3960.0f, 34.5f, 0.0f));
    camera.pitch = 0.0f;
    // The expected numbers in these tests fit a move of 10 divided by the argument: 10 / 2.5 = 4
    // units. With yaw π, forward is towards -x.
    camera.moveForward(50.0f / 20.0f);
    EXPECT_NEAR(camera.eye.x, 3956.0f, 1e-3f);
    EXPECT_NEAR(camera.eye.z, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(camera.eye.y, 50.0f);
    EXPECT_NEAR(camera.center.x, 3955.0f, 1e-3f);
    EXPECT_FLOAT_EQ(camera.center.y, 50.0f);

    // A negative argument moves back the same distance.
    camera.moveForward(-50.0f / 20.0f); // backwards
    EXPECT_NEAR(camera.eye.x, 3960.0f, 1e-3f);
}

TEST(Camera, VerticalDeadBandOfOneHundredth)
{
    // Each case moves by 10 / (10 / step) = step = 10 units. The rise is then expected to be
    // 10·sin(pitch) unless it is within 0.01. The first case sits on the edge, since 10·sin(0.001)
    // ≈ 0.01, and is expected to be dropped.
    const struct {
        float pitch;
        float step;
        float dy;
    } cases[] = {
        {0.001f, 10.0f, 0.0f},             // 0.01 exactly (within rounding): dropped
        {0.0005f, 10.0f, 0.0f},            // inside the band
        {-0.0009f, 10.0f, 0.0f},
        {0.1f, 10.0f, 10.0f * std::sin(0.1f)},
        {-0.1f, 10.0f, 10.0f * std::sin(-0.1f)},
    };
    for (const auto& c : cases) {
        Camera camera;
        camera.reset(Vector4(3960.0f, 34.5f, 0.0f));
        camera.pitch = c.pitch;
        camera.moveForward(10.0f / c.step);
        EXPECT_NEAR(camera.eye.y - 50.0f, c.dy, 1e-4f) << "pitch " << c.pitch;
        // The centre is expected to stay pitch above the eye, whether or not the rise was dropped.
        EXPECT_NEAR(camera.center.y, camera.eye.y + c.pitch, 1e-4f);
    }
}

TEST(Camera, StrafeAndVerticalMovesKeepCenter)
{
    Camera camera;
    camera.reset(Vector4(3960.0f, 34.5f, 0.0f));
    const Vector4 center = camera.center;
    camera.strafeRight(1.0f); // 10 units to the right of -x, that is towards -z
    EXPECT_NEAR(camera.eye.x, 3960.0f, 1e-3f);
    EXPECT_NEAR(camera.eye.z, -10.0f, 1e-3f);
    // Left by 10 / 2 = 5 brings z from -10 back to -5.
    camera.strafeLeft(2.0f);
    EXPECT_NEAR(camera.eye.z, -5.0f, 1e-3f);
    camera.moveUp(1.0f);
    camera.moveDown(2.0f);
    // Up 10 then down 5 leaves the eye 5 above 50.
    EXPECT_FLOAT_EQ(camera.eye.y, 55.0f);
    // Exact equality: strafing and vertical moves must not touch the centre at all.
    EXPECT_EQ(camera.center.x, center.x);
    EXPECT_EQ(camera.center.y, center.y);
    EXPECT_EQ(camera.center.z, center.z);
}

TEST(StartUp, HasExtensionMatchesWholeWordsOnly)
{
    // The list opens with a longer name that begins with the sought one, so a prefix match must be
    // skipped and the search continued.
    const char* list = "GL_ARB_vertex_buffer_object_extra GL_EXT_foo GL_ARB_vertex_buffer_object GL_last";
    const struct {
        const char* name;
        const char* extensions;
        bool found;
    } cases[] = {
        {"GL_ARB_vertex_buffer_object", list, true}, // after a partial match at the start
        {"GL_EXT_foo", list, true},
        {"GL_last", list, true},
        {"GL_EXT_fo", list, false},
        {"EXT_foo", list, false},
        {"", list, false},
        {"GL_EXT_foo GL_last", list, false},
        {"GL_ARB_vertex_buffer_object", "GL_ARB_vertex_buffer_objects", false},
        {"GL_A", "GL_A", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::hasExtension(c.name, c.extensions), c.found) << '"' << c.name << "\" in \"" << c.extensions << '"';
    }
}

// The car camera's heading and pitch follow the car, so the lens flare and a free camera
// taken over from it look where the car camera looks, in every view.
TEST(Camera, TheCarCameraHeadsWhereItLooks)
{
    // The turns include a negative one and one past π/2. Each pose's rotation is built by hand
    // about the up axis.
    for (const float turn : {0.0f, 1.0f, 2.5f, -2.0f}) {
        physics::Pose pose;
        pose.position = {100.0f, 20.0f, -50.0f};
        pose.rotation.m[0][0] = std::cos(turn);  // turned `turn` about the up axis
        pose.rotation.m[0][2] = std::sin(turn);
        pose.rotation.m[2][0] = -std::sin(turn);
        pose.rotation.m[2][2] = std::cos(turn);
        for (const CameraView view : {CameraView::NearChase, CameraView::FarChase, CameraView::Bonnet, CameraView::Driver}) {
            Camera camera;
            camera.reset(Vector4(3960.0f, 34.5f, 0.0f));
            placeCarCamera(camera, pose, view);
            const Vector4 look = camera.center - camera.eye;
            const float level = std::hypot(look.x, look.z);
            // Yaw is compared through its cosine and sine, so an angle off by a whole turn still
            // passes.
            EXPECT_NEAR(std::cos(camera.yaw), look.x / level, 1e-5f) << "turn " << turn << " view " << static_cast<int>(view);
            EXPECT_NEAR(std::sin(camera.yaw), look.z / level, 1e-5f) << "turn " << turn << " view " << static_cast<int>(view);
            // Pitch is expected to equal the look's rise over its level length, a slope and not an
            // angle.
            EXPECT_NEAR(camera.pitch, look.y / level, 1e-5f);
        }
    }
}

} // namespace
