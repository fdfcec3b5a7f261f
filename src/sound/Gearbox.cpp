// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/Gearbox.h"
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float radiansToRpm = 60.0f / (2.0f * std::numbers::pi_v<float>);
// Under this wheel speed (rpm) the car counts as standing.
constexpr float standingWheelRpm = 5.0f;

} // namespace

void Gearbox::chooseGear(float wheelRpm, float throttle)
{
    int& gear = state_.gear;
    if (wheelRpm < -standingWheelRpm) {
        gear = -1;
        return;
    }
    if (gear <= 0) gear = (throttle > 0.0f || wheelRpm > standingWheelRpm) ? 1 : 0;
    if (gear == 0) return;
    const int top = static_cast<int>(ratios.size());
    while (gear < top && wheelRpm * ratios[gear - 1] > upshiftRpm) ++gear;
    while (gear > 1 && wheelRpm * ratios[gear - 1] < downshiftRpm) --gear;
    if (gear == 1 && wheelRpm < standingWheelRpm && throttle <= 0.0f) gear = 0;
}

const EngineState& Gearbox::update(float wheelSpin, float throttle)
{
    const float wheelRpm = wheelSpin * radiansToRpm;
    chooseGear(wheelRpm, throttle);
    const int gear = state_.gear;
    const float ratio = gear > 0 ? ratios[gear - 1] : (gear < 0 ? reverseRatio : 0.0f);
    float rpm = std::fabs(wheelRpm) * ratio;
    // The clutch slips while the wheels are slow: the engine stays over idle, higher on throttle.
    rpm = std::max(rpm, idleRpm + (clutchRpm - idleRpm) * std::clamp(throttle, 0.0f, 1.0f));
    state_.limiter = rpm >= limiterRpm;
    state_.rpm = std::min(rpm, limiterRpm);
    return state_;
}
