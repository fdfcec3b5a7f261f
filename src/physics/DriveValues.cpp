/*
 * Global car controls kept between frames, all starting at zero.
 */
#include "physics/DriveValues.h"

float steerAngle = 0.0f;
float motorTorque = 0.0f;
float brakeTorque = 0.0f;
float wheelSpin[4] = {0.0f, 0.0f, 0.0f, 0.0f};
