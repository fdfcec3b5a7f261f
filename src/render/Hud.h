#pragma once
#include "math/Vector4.h"

// The speed value: four times the distance the eye moved since `previousEye`, a distance
// per rendered frame and never negative.
float speedValue(const Vector4& eye, const float previousEye[3]);

// The needle's turn in degrees, counter-clockwise: 118 at rest, 131/12 less per unit of
// speed either way, with no limit.
float needleAngle(float speed);
