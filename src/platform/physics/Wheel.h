// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/physics/Pose.h"

namespace physics {

class Body;

// The shape of a tire's grip over slip: flat up to the extremum, falling to the asymptote.
struct TireFunction {
    float extremumSlip = 1.0f;
    float extremumValue = 0.02f;
    float asymptoteSlip = 2.0f;
    float asymptoteValue = 0.01f;
    float stiffnessFactor = 1000000.0f;
};

struct WheelDesc {
    Vec3 position;  // attach point in the body frame; the wheel hangs along the body's -y
    int materialIndex = 0;
    TireFunction longitudinal;
    TireFunction lateral;
    float radius = 1.0f;
    float suspensionTravel = 1.0f;
    float spring = 0.0f;
    float damper = 0.0f;
    float targetValue = 0.0f;
    float inverseWheelMass = 1.0f;
};

// A wheel on a dynamic body. Torques and steering are inputs the next step reads; the
// axle speed and pose read back are those of the last finished step.
class Wheel {
public:
    Wheel(Body& body, const WheelDesc& desc) : body_(body), desc_(desc) {}

    void setMotorTorque(float torque) { motorTorque_ = torque; }
    void setBrakeTorque(float torque) { brakeTorque_ = torque; }
    // Radians about the body's y axis; positive turns towards the body's +x.
    void setSteerAngle(float radians) { steerAngle_ = radians; }
    // Radians per second, positive when rolling towards the body's +z.
    void setAxleSpeed(float speed);

    float motorTorque() const { return motorTorque_; }
    float brakeTorque() const { return brakeTorque_; }
    float steerAngle() const { return steerAngle_; }
    float axleSpeed() const { return publishedAxleSpeed_; }
    // Whether the wheel touched the ground in the last substep of the published step.
    bool onGround() const { return publishedOnGround_; }
    // How fast the tyre slid over the ground in the last published step, along and across its
    // rolling direction together (world units a second); 0 off the ground.
    float slipSpeed() const { return publishedSlipSpeed_; }
    // The static body the wheel stood on in the last published step; null off the ground.
    const Body* ground() const { return publishedGround_; }
    // The attach point's placement in the world: the body's rotation at the attach point.
    Pose pose() const;
    const WheelDesc& desc() const { return desc_; }

    // Simulation state, advanced by the step and published when it finishes.
    float spin = 0.0f;
    bool touching = false;
    float slip = 0.0f;
    const Body* standsOn = nullptr;
    void publish()
    {
        publishedAxleSpeed_ = spin;
        publishedOnGround_ = touching;
        publishedSlipSpeed_ = slip;
        publishedGround_ = standsOn;
    }

private:
    Body& body_;
    WheelDesc desc_;
    float motorTorque_ = 0.0f;
    float brakeTorque_ = 0.0f;
    float steerAngle_ = 0.0f;
    float publishedAxleSpeed_ = 0.0f;
    bool publishedOnGround_ = false;
    float publishedSlipSpeed_ = 0.0f;
    const Body* publishedGround_ = nullptr;
};

}  // namespace physics
