#pragma once

// The car's control values, kept from frame to frame. Radians, positive steering turns left;
// positive motor torque drives forward.
extern float steerAngle;
extern float motorTorque;
extern float brakeTorque;
// Running sums of each wheel's axle speed (front-left, front-right, rear-left, rear-right),
// drawn as rotation angles in degrees.
extern float wheelSpin[4];
