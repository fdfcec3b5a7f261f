// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/CarCamera.h"

namespace {

// The first row of the inverse of `r`, or of the identity when `r` is singular: for a
// rotation, the car's left axis in world coordinates.
Vector4 firstInverseRow(const physics::Mat3& r)
{
    const auto& m = r.m;
    const float c00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    const float c01 = m[0][2] * m[2][1] - m[0][1] * m[2][2];
    const float c02 = m[0][1] * m[1][2] - m[0][2] * m[1][1];
    const float det = m[0][0] * c00 + m[1][0] * c01 + m[2][0] * c02;
    if (det == 0.0f) {
        return Vector4(1.0f, 0.0f, 0.0f);
    }
    return Vector4(c00 / det, c01 / det, c02 / det);
}

// A view fixed to the car: the eye `back` behind and `up` over the chassis origin along the
// car's own axes, looking `ahead` in front of it.
CarView fixedView(const physics::Pose& chassis, float back, float up, float ahead)
{
    const auto& r = chassis.rotation.m;
    const Vector4 forward(r[0][2], r[1][2], r[2][2]);
    const Vector4 carUp(r[0][1], r[1][1], r[2][1]);
    const physics::Vec3& t = chassis.position;
    const Vector4 eye(t.x + carUp.x * up - forward.x * back, t.y + carUp.y * up - forward.y * back,
                      t.z + carUp.z * up - forward.z * back);
    return CarView{eye, Vector4(eye.x + forward.x * ahead, eye.y + forward.y * ahead, eye.z + forward.z * ahead), carUp};
}

// A chase view: the eye `back` behind the car and `up` over it, looking at a point `ahead` in
// front of it and `lookUp` over it; the up stays the world's, so the horizon stays level.
CarView chaseView(const physics::Pose& chassis, float back, float up, float ahead, float lookUp)
{
    const Vector4 a = firstInverseRow(chassis.rotation);
    const physics::Vec3& t = chassis.position;
    return CarView{Vector4(t.x + back * a.z, t.y + up, t.z - back * a.x),
                   Vector4(t.x - ahead * a.z, t.y + ahead * a.y + lookUp, t.z + ahead * a.x),
                   Vector4(0.0f, 1.0f, 0.0f)};
}

}  // namespace

CarView carView(const physics::Pose& chassis, CameraView view)
{
    switch (view) {
    case CameraView::NearChase: return chaseView(chassis, 8.0f, 3.8f, 1.0f, 3.3f);
    case CameraView::FarChase: return chaseView(chassis, 13.0f, 3.6f, 12.0f, 1.0f);
    case CameraView::Bonnet: return fixedView(chassis, -1.2f, 1.1f, 1.0f);
    case CameraView::Driver: break;
    }
    const Vector4 a = firstInverseRow(chassis.rotation);
    const physics::Vec3& t = chassis.position;
    const auto& r = chassis.rotation.m;
    return CarView{Vector4(t.x, t.y, t.z), Vector4(t.x - a.z, t.y + a.y, t.z + a.x), Vector4(-r[1][2], r[1][1], r[1][0])};
}
