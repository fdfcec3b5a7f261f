// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Camera.h"
#include <cmath>
#include "physics/CarCamera.h"
#include "platform/cursor.h"

namespace {
// Moves a free-flying camera by heading and pitch, and aims the car camera. Each move shifts the
// eye by 10 / divisor units; only moveForward also rebuilds center from yaw and pitch, while
// strafes and vertical moves leave center where it was. lookAt sets eye, center and up directly
// and derives yaw and pitch back from the look, so a later move carries on along that look.
constexpr float pi = 3.14159265358979f;
constexpr float halfPi = pi / 2.0f;
constexpr int screenCenterX = 512;
constexpr int screenCenterY = 384;

float stepFor(float divisor) { return 10.0f / divisor; }
} // namespace

void Camera::reset(const Vector4& start)
{
    eye = Vector4(start.x, start.y + 15.5f, start.z);
    center = Vector4(start.x + 1.0f, start.y + 11.5f, start.z);
    up = Vector4(0.0f, 1.0f, 0.0f);
    yaw = pi;
}

void Camera::moveForward(float divisor)
{
    const float step = stepFor(divisor);
    eye.x += std::cos(yaw) * step;
    float dy = step * std::sin(pitch);
    if (dy >= -0.01f && dy <= 0.01f) {
        dy = 0.0f; // keeps level flight exactly level
    }
    eye.y += dy;
    eye.z += std::sin(yaw) * step;
    center = Vector4(eye.x + std::cos(yaw), eye.y + pitch, eye.z + std::sin(yaw));
}

void Camera::strafeRight(float divisor)
{
    const float step = stepFor(divisor);
    eye.x += std::cos(yaw + halfPi) * step;
    eye.z += std::sin(yaw + halfPi) * step;
}

void Camera::strafeLeft(float divisor)
{
    const float step = stepFor(divisor);
    eye.x -= std::cos(yaw + halfPi) * step;
    eye.z -= std::sin(yaw + halfPi) * step;
}

void Camera::moveUp(float divisor) { eye.y += stepFor(divisor); }

void Camera::moveDown(float divisor) { eye.y -= stepFor(divisor); }

void Camera::mouseLook()
{
    const platform::CursorPosition position = platform::cursorPosition();
    const int dx = screenCenterX - position.x;
    const int dy = screenCenterY - position.y;
    // Pulling the cursor back each call makes the next reading the offset since this one.
    platform::moveCursor(screenCenterX, screenCenterY);
    // A thousand pixels of offset turn one radian: the cursor at x 612 gives dx -100, and yaw
    // rises by 0.1.
    yaw -= static_cast<float>(dx) / 1000.0f;
    pitch += static_cast<float>(dy) / 1000.0f;
}

void placeCarCamera(Camera& camera, const physics::Pose& chassis, CameraView view)
{
    const CarView placed = carView(chassis, view);
    camera.lookAt(placed.eye, placed.center, placed.up);
}

void Camera::lookAt(const Vector4& from, const Vector4& to, const Vector4& upward)
{
    eye = from;
    center = to;
    up = upward;
    const Vector4 look = to - from;
    const float level = std::sqrt(look.x * look.x + look.z * look.z);
    // A look straight up or down has no horizontal part, so yaw and pitch keep their old values
    // instead of dividing by zero.
    if (level > 0.0f) {
        yaw = std::atan2(look.z, look.x);
        // Pitch is rise over horizontal run: a look of (3, 1, 4) has a run of 5 and gives pitch
        // 0.2.
        pitch = look.y / level;
    }
}
