// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Depends on nothing. Only reads the car's state; it drives nothing.
#include <array>

// What the engine does in a frame.
struct EngineState {
    float rpm = 0.0f;   // engine speed, revolutions a minute
    int gear = 0;       // 1 to 5 forward, -1 reverse, 0 neutral (standing, no throttle)
    bool limiter = false;  // held at the limiter, the fuel cut in
};

// An automatic five-speed gearbox and the engine's speed behind it, worked out from the driven
// wheels' spin. Shifts up at `upshiftRpm` and down when the revs fall under `downshiftRpm`,
// far enough apart that a gear is never changed back and forth at one speed. Standing, the
// engine idles; driving off, a slipping clutch holds it over `clutchRpm` until the wheels
// catch up; at the top it is held at the limiter.
class Gearbox {
public:
    static constexpr float idleRpm = 900.0f;
    static constexpr float clutchRpm = 2200.0f;
    static constexpr float upshiftRpm = 6300.0f;
    static constexpr float downshiftRpm = 2900.0f;
    static constexpr float limiterRpm = 7200.0f;
    // Engine turns per wheel turn in each forward gear, final drive included; then reverse.
    // The car tops out at about 150 radians a second, 5800 rpm in fifth.
    static constexpr std::array<float, 5> ratios{12.5f, 8.6f, 6.5f, 5.1f, 4.0f};
    static constexpr float reverseRatio = 14.0f;

    // One frame: `wheelSpin` is the driven wheels' mean axle speed in radians a second
    // (positive rolling forward), `throttle` whether the driver is on the throttle (0 to 1).
    const EngineState& update(float wheelSpin, float throttle);
    // Back to neutral at idle.
    void reset() { state_ = EngineState{}; }
    const EngineState& state() const { return state_; }

private:
    void chooseGear(float wheelRpm, float throttle);

    EngineState state_;
};
