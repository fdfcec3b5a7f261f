// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/physics/TireCurve.h"
#include <cmath>

namespace physics {

float relativeGrip(const TireFunction& tire, float slip)
{
    const float s = std::fabs(slip);
    // The asymptote's grip as a share of the extremum's: with the default values 0.01 / 0.02 this
    // is 0.5.
    const float asymptote = tire.asymptoteValue / tire.extremumValue;
    if (s <= tire.extremumSlip) {
        return 1.0f;
    }
    if (s >= tire.asymptoteSlip) {
        return asymptote;
    }
    // t runs from 0 at the extremum slip to 1 at the asymptote slip; with the defaults, slip 1.5
    // gives t 0.5 and grip 1 + 0.5 × (0.5 − 1) = 0.75.
    const float t = (s - tire.extremumSlip) / (tire.asymptoteSlip - tire.extremumSlip);
    return 1.0f + t * (asymptote - 1.0f);
}

}  // namespace physics
