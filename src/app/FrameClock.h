// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>

// The wall time of drawn frames, for what moves with it (the free camera, fog, water) and
// for the frame rate shown on the debug line. Reads no clock itself: the frame hands it the
// counter. Depends on nothing.
class FrameClock {
public:
    static constexpr float longestFrame = 0.1f;  // a longer frame counts as this long

    // Starts a frame at counter reading `now` of `frequency` ticks a second. The first frame,
    // and the first after `hold`, counts as one 60th of a second.
    void tick(std::int64_t now, std::int64_t frequency);
    // The time until the next frame does not count (pause, help page, a menu, minimised).
    void hold() { held_ = true; }
    // This frame's time in seconds.
    float seconds() const { return seconds_; }
    // Frames a second over the last ten frames.
    float fps() const;

private:
    std::int64_t last_ = 0;                  // counter reading of the previous frame
    bool held_ = true;                       // the next frame starts the count afresh
    float seconds_ = 1.0f / 60.0f;           // this frame's time
    std::array<float, 10> recent_{};         // the last ten frames' times
    std::size_t next_ = 0;                   // where the next frame's time goes in recent_
};
