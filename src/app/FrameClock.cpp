// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FrameClock.h"
#include <algorithm>
#include <numeric>

// Turns counter readings into each frame's seconds, clamped to between 0 and 0.1 or fixed at a
// 60th after a hold, and keeps the last ten for the frame rate.
void FrameClock::tick(std::int64_t now, std::int64_t frequency)
{
    const float measured = static_cast<float>(static_cast<double>(now - last_) / static_cast<double>(frequency));
    seconds_ = held_ ? 1.0f / 60.0f : std::clamp(measured, 0.0f, longestFrame);
    held_ = false;
    last_ = now;
    recent_[next_] = seconds_;
    next_ = (next_ + 1) % recent_.size();
}

float FrameClock::fps() const
{
    const float total = std::accumulate(recent_.begin(), recent_.end(), 0.0f);
    const auto counted = static_cast<float>(std::count_if(recent_.begin(), recent_.end(), [](float s) { return s > 0.0f; }));
    // Slots still at zero in the first ten frames are left out of the count, and 60 is reported
    // until any time is recorded.
    return total > 0.0f ? counted / total : 60.0f;
}
